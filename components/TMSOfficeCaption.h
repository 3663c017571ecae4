#pragma once

#include "vcl/Colors.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QIcon>
#include <QWidget>

class TForm;
class QAbstractButton;
class QMenu;

// The caption bar of a window: a gradient from the left colour to the right colour in a
// number of steps, painted alike whether the window is active or not, with the company
// text, the application-name text and what remains of the window caption. It carries the
// system menu and the minimise and close buttons the window's border icons allow, and moves
// the window when dragged and by the system menu's Move (CaptionMove). The system menu opens
// from a click on the icon, a right click on the bar and Alt+Space; a double click on the icon
// closes the window.
class TMSOfficeCaption : public QWidget {
    Q_OBJECT
public:
    struct Text {
        QString text;
        QColor color;
        QFont font;
    };

    TMSOfficeCaption(TForm* form, const QString& name);

    static constexpr int kHeight = 19;

    void SetCompany(const Text& t) {
        company_ = t;
        update();
    }
    void SetAppName(const Text& t) {
        appName_ = t;
        update();
    }
    void SetCaptionText(const QColor& color, const QFont& font);
    void SetColors(const QColor& left, const QColor& right, int steps);
    void SetIcon(const QIcon& icon) {
        icon_ = icon;
        update();
    }

    // The caption text: the window caption without the company and application-name texts.
    QString CaptionRemainder() const;
    QColor ColorAt(int x) const;
    // The system menu as it opens: its entries follow the window's border icons.
    QMenu* ShowSystemMenu(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect iconRect() const;
    void startMove(QPoint globalPos);
    void placeButtons();

    TForm* form_;
    Text company_;
    Text appName_;
    Text caption_;
    QColor left_{clBlack};
    QColor right_{clWhite};
    int steps_ = 256;
    QIcon icon_;
    QAbstractButton* minimize_ = nullptr;
    QAbstractButton* close_ = nullptr;
    bool movingByHand_ = false;
    QPoint grabOffset_;
    QElapsedTimer iconClicked_; // since the click on the icon that opened the system menu
};
