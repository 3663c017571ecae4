#include "vcl/TNotebook.h"

#include "vcl/AssistiveTechnology.h"
#include "vcl/TApplication.h"

#include <QAccessible>
#include <QApplication>

namespace {

// Qt tells a screen reader of the page itself shown or hidden, not of the controls on it: a
// reader that keeps what it learnt of them would take the new page's controls for hidden ones
// and the old page's for shown ones.
void tellShownOrHidden(QWidget* page, QAccessible::Event shownOrHidden) {
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(page))
            continue;
        QAccessibleEvent event(control, shownOrHidden);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

TPage::TPage(const QString& caption, QWidget* notebook) : QWidget(notebook), caption_(caption) {
    // The caption identifies the page in the window definition and is never shown: a screen
    // reader hears the name the window gives the page instead.
    setObjectName(caption);
}

TNotebook::TNotebook(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

TPage* TNotebook::AddPage(const QString& caption) {
    auto* page = new TPage(caption, this);
    page->setGeometry(rect());
    pages_.push_back(page);
    if (pageIndex_ < 0) {
        pageIndex_ = 0;
        page->show();
    } else {
        page->hide();
    }
    return page;
}

void TNotebook::SetPageIndex(int index) {
    if (index == pageIndex_ || index < 0 || index >= PageCount())
        return;
    QWidget* focused = QApplication::focusWidget();
    const bool focusInside = focused && isAncestorOf(focused);
    const bool followPage = focusFollowsPage_ && AssistiveTechnologyActive() && isVisible();
    if (focusInside)
        setFocus(Qt::OtherFocusReason);

    TPage* next = pages_[size_t(index)];
    next->setGeometry(rect());
    next->raise();
    next->show();
    TPage* previous = pageIndex_ >= 0 ? pages_[size_t(pageIndex_)] : nullptr;
    if (previous)
        previous->hide();
    pageIndex_ = index;
    if (AssistiveTechnologyActive()) {
        if (previous)
            tellShownOrHidden(previous, QAccessible::ObjectHide);
        tellShownOrHidden(next, QAccessible::ObjectShow);
    }

    if (focusInside || hasFocus() || followPage) {
        for (QWidget* w = next->nextInFocusChain(); w && w != next; w = w->nextInFocusChain()) {
            if (!next->isAncestorOf(w))
                break;
            if (w->isVisibleTo(next) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    if (OnPageChanged)
        OnPageChanged();
}

void TNotebook::resizeEvent(QResizeEvent*) {
    for (TPage* page : pages_)
        page->setGeometry(rect());
}
