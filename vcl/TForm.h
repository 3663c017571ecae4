#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>

enum class TBorderStyle { bsNone, bsSingle, bsDialog };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum class TPosition { poDesigned, poScreenCenter };
enum class TWindowState { wsNormal, wsMaximized };

// A top-level window of the program: a client area of fixed size, optionally under a
// painted caption bar inside a fixed frame, with creation, activation, close and key
// handlers. Closing the main window ends the program; closing any other one hides it.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(const QString& name);
    ~TForm() override;

    QWidget* Client() const { return client_; }
    void SetClientSize(int width, int height);
    QSize ClientSize() const;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    int BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(int icons) { borderIcons_ = icons; }
    void SetPosition(TPosition position) { position_ = position; }
    void SetColor(const QColor& color);
    // With key preview on, the key handler sees every key pressed in the window's controls,
    // also those added later, before the control does.
    void SetKeyPreview(bool on);
    bool KeyPreview() const { return keyPreview_; }
    // How the window is shown: maximised, it covers the screen's work area, its caption bar
    // and client area stretched over it; the client size set stays the window's normal one.
    void SetWindowState(TWindowState state) { windowState_ = state; }
    TWindowState WindowState() const { return windowState_; }

    // While assistive technology is active: Escape closes the window and Return presses
    // `defaultButton` (when the focused control does not take the key itself); the window's
    // description says so.
    void SetKeyboardExit(QAbstractButton* defaultButton, const QString& description);

    // A painted caption bar placed above the client area; the window then draws its own frame.
    void InstallCaptionBar(QWidget* bar);
    QWidget* CaptionBar() const { return captionBar_; }

    void Show();
    // Makes the window's counterpart in the window system ahead of the first showing, in the
    // place where that showing puts the window; the showing itself then only maps it.
    void Close() { close(); }
    bool IsMainForm() const;

    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    std::function<void()> OnClose;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyDown;

    static constexpr int kFrameWidth = 3;

signals:
    void hidden();

protected:
    // A creation handler's first step: every component it relies on has been built by the
    // window's definition. Fails with an error naming the window otherwise.
    void RequireComponents(std::initializer_list<const void*> components) const;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void placeForFirstShowing();
    void fillScreen();
    int frameWidth() const;
    void watchKeys(QObject* object, bool on);
    void previewKey(QWidget* receiver, QEvent* event);

    QWidget* client_ = nullptr;
    QWidget* captionBar_ = nullptr;
    QString caption_;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = TPosition::poDesigned;
    TWindowState windowState_ = TWindowState::wsNormal;
    bool keyPreview_ = false;
    bool keyboardExit_ = false;
    QPointer<QAbstractButton> defaultButton_;
    bool shownOnce_ = false;
    const QEvent* lastPreviewed_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};
