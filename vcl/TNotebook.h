#pragma once

#include <QWidget>
#include <functional>
#include <vector>

// One page of a notebook; it fills the notebook.
class TPage : public QWidget {
    Q_OBJECT
public:
    TPage(const QString& caption, QWidget* notebook);
    QString Caption() const { return caption_; }

private:
    QString caption_;
};

// A stack of pages without tabs, showing one page at a time.
class TNotebook : public QWidget {
    Q_OBJECT
public:
    explicit TNotebook(QWidget* parent, const QString& name = {});

    TPage* AddPage(const QString& caption);
    int PageCount() const { return int(pages_.size()); }
    TPage* Page(int index) const { return pages_.at(size_t(index)); }

    int PageIndex() const { return pageIndex_; }
    // Shows page `index`; raises OnPageChanged only when it is another existing page.
    void SetPageIndex(int index);

    std::function<void()> OnPageChanged;

    // While assistive technology is active, a page change takes the focus to the new page's
    // first control, wherever it was: read from the keyboard, the new page is where the reader
    // goes next.
    void SetFocusFollowsPage(bool on) { focusFollowsPage_ = on; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<TPage*> pages_;
    int pageIndex_ = -1;
    bool focusFollowsPage_ = false;
};
