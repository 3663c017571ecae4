#include "vcl/TForm.h"

#include "platform/Error.h"
#include "vcl/AssistiveTechnology.h"
#include "vcl/Edges.h"
#include "vcl/Handlers.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

TForm::TForm(const QString& name) : QWidget(nullptr) {
    // Built here rather than in the initialiser list: adding it sends this window an event,
    // which must find every member initialised.
    client_ = new QWidget(this);
    setObjectName(name);
    client_->setObjectName(name + QStringLiteral("_client"));
    client_->setAutoFillBackground(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    SetBorderStyle(TBorderStyle::bsSingle);
    // Assistive technology that comes while the window is active finds the focus on its first
    // control, once the controls have turned to the keyboard.
    WhenAssistiveTechnologyActive(this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && !focusWidget())
                focusNextChild();
        });
    });
}

TForm::~TForm() = default;

void TForm::SetClientSize(int width, int height) {
    client_->setFixedSize(width, height);
    relayout();
}

QSize TForm::ClientSize() const {
    return client_->size();
}

void TForm::SetCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
    if (captionBar_)
        captionBar_->update();
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    Qt::WindowFlags flags = Qt::Window;
    if (style == TBorderStyle::bsNone || captionBar_)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    relayout();
}

void TForm::SetColor(const QColor& color) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
}

void TForm::SetKeyPreview(bool on) {
    if (on == keyPreview_)
        return;
    keyPreview_ = on;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        watchKeys(child, on);
}

// The window's own controls carry the key-preview filter, each new one as it arrives.
void TForm::watchKeys(QObject* object, bool on) {
    if (!object->isWidgetType())
        return;
    if (on)
        object->installEventFilter(this);
    else
        object->removeEventFilter(this);
    for (QObject* child : object->children())
        watchKeys(child, on);
}

void TForm::SetKeyboardExit(QAbstractButton* defaultButton, const QString& description) {
    defaultButton_ = defaultButton;
    WhenAssistiveTechnologyActive(this, [this, description] {
        keyboardExit_ = true;
        setAccessibleDescription(description);
    });
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (keyboardExit_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    if (keyboardExit_ && IsPressKey(event->key()) && defaultButton_ &&
        defaultButton_->isEnabled() && !event->isAutoRepeat()) {
        event->accept();
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::InstallCaptionBar(QWidget* bar) {
    captionBar_ = bar;
    bar->setParent(this);
    SetBorderStyle(borderStyle_);
}

int TForm::frameWidth() const {
    return captionBar_ && borderStyle_ != TBorderStyle::bsNone &&
                   windowState_ != TWindowState::wsMaximized
               ? kFrameWidth
               : 0;
}

void TForm::relayout() {
    const int frame = frameWidth();
    int top = frame;
    if (captionBar_) {
        captionBar_->setGeometry(frame, frame, client_->width(), captionBar_->height());
        top += captionBar_->height();
    }
    client_->move(frame, top);
    setFixedSize(client_->width() + 2 * frame, top + client_->height() + frame);
}

void TForm::RequireComponents(std::initializer_list<const void*> components) const {
    for (const void* component : components)
        if (!component)
            throw Error(QStringLiteral("%1 lacks a component of its definition").arg(objectName()));
}

bool TForm::IsMainForm() const {
    return Application && Application->MainForm() == this;
}

void TForm::fillScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame of a maximised window lies beyond the screen's edges.
    const QRect area = screen->availableGeometry();
    const int bar = captionBar_ ? captionBar_->height() : 0;
    if (captionBar_)
        captionBar_->setGeometry(0, 0, area.width(), bar);
    client_->setFixedSize(area.width(), area.height() - bar);
    client_->move(0, bar);
    setFixedSize(area.size());
    move(area.topLeft());
}

void TForm::placeForFirstShowing() {
    if (windowState_ == TWindowState::wsMaximized) {
        fillScreen();
    } else if (!shownOnce_ && position_ == TPosition::poScreenCenter) {
        // Centred on the whole screen, panels and task bars included, rounding down.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
}

void TForm::Show() {
    placeForFirstShowing();
    shownOnce_ = true;
    show();
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && Application &&
        Application->FormActivated(this) && OnActivate)
        RunHandler(OnActivate);
    if (keyPreview_ && event->type() == QEvent::ChildAdded)
        watchKeys(static_cast<QChildEvent*>(event)->child(), true);
    if (event->type() == QEvent::KeyPress)
        previewKey(this, event);
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    if (OnClose && Application)
        RunHandler(OnClose);
    event->accept();
    if (IsMainForm())
        Application->Terminate();
}

void TForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

void TForm::paintEvent(QPaintEvent*) {
    if (frameWidth() == 0)
        return;
    // The fixed frame of the window: a raised border around a face of the caption buttons' silver.
    QPainter p(this);
    p.fillRect(rect(), ClassicColor::Face);
    DrawEdge(p, rect(),
             {{ClassicColor::Light, ClassicColor::DarkShadow},
              {ClassicColor::Highlight, ClassicColor::Shadow}});
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (keyPreview_ && event->type() == QEvent::ChildAdded)
        watchKeys(static_cast<QChildEvent*>(event)->child(), true);
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        previewKey(static_cast<QWidget*>(watched), event);
    return QWidget::eventFilter(watched, event);
}

void TForm::previewKey(QWidget* receiver, QEvent* event) {
    // An unhandled key event travels up the parents; those later deliveries are skipped.
    if (!keyPreview_ || !OnKeyDown)
        return;
    const bool travelling =
        event == lastPreviewed_ && lastReceiver_ && receiver == lastReceiver_->parentWidget();
    lastPreviewed_ = event;
    lastReceiver_ = receiver;
    // A popup menu of the window is a window of its own.
    if (travelling || receiver->window() != this)
        return;
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    const auto modifiers = key->modifiers();
    RunHandler([this, code, modifiers] { OnKeyDown(code, modifiers); });
}
