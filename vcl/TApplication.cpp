/*
 * Owns the windows, tracks the main and the active one, and turns a handler's exception into a
 * message box. A window enters owned_, which holds its lifetime, and formOrder_ together, and
 * DestroyForms takes it out of both. ShowModal and FormActivated share activeForm_ and
 * returningTo_ to tell a fresh activation from focus coming back.
 */
#include "vcl/TApplication.h"

#include "platform/Error.h"
#include "vcl/ErrorBox.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

TApplication* Application = nullptr;

TApplication::TApplication() : presenter_(ShowErrorBox) {
    Application = this;
    // Closing the last window does not end the message loop; Terminate does.
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    DestroyForms();
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    title_ = title;
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(title);
    // A window without a caption of its own carries the application's title.
    for (TForm* form : formOrder_)
        if (form->Caption().isEmpty())
            form->setWindowTitle(title);
}

void TApplication::adopt(std::unique_ptr<TForm> form, std::function<void()> forget,
                         bool mayBeMain) {
    TForm* raw = form.get();
    if (mayBeMain && !mainForm_)
        mainForm_ = raw;
    formOrder_.push_back(raw);
    owned_.push_back({std::move(form), std::move(forget)});
}

// The window is already adopted here, so a creation handler that throws leaves it in place and
// only brings up the message.
void TApplication::runCreationHandler(TForm* form) {
    Handle([form] {
        if (form->OnCreate)
            form->OnCreate();
    });
}

int TApplication::Run() {
    if (mainForm_) {
        mainForm_->Show();
        mainForm_->activateWindow();
    }
    return QApplication::exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

int TApplication::ShowModal(TForm* form) {
    if (form->isVisible())
        throw Error(QStringLiteral("Cannot make a visible window modal"));
    // Read before Show, since the new window's activation can change activeForm_. The QPointer
    // turns null if the opener is destroyed while the loop runs.
    QPointer<TForm> opener = activeForm_;
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    auto connection = QObject::connect(form, &TForm::hidden, &loop, &QEventLoop::quit);
    form->Show();
    if (opener && form->windowHandle() && QGuiApplication::platformName() == "wayland")
        // The compositor stacks windows by their relations alone: the modal window stays
        // above the one that opened it only as its child. (Elsewhere the window system does
        // that itself, and a transient parent would change where the focus goes.)
        form->windowHandle()->setTransientParent(opener->windowHandle());
    form->raise();
    form->activateWindow();
    loop.exec();
    QObject::disconnect(connection);
    form->setWindowModality(Qt::NonModal);
    if (opener) {
        // Focus goes straight back to the window that opened the modal one: that is no
        // activation of its own.
        returningTo_ = opener;
        activeForm_ = opener;
        opener->activateWindow();
    }
    return mrCancel;
}

// When a modal window opened from A closes, A's activation clears the mark and gives false. If
// another window C is activated first, the mark is dropped too and C gives true.
bool TApplication::FormActivated(TForm* form) {
    if (form == returningTo_) {
        returningTo_ = nullptr;
        activeForm_ = form;
        return false;
    }
    returningTo_ = nullptr;
    const bool changed = activeForm_ != form;
    activeForm_ = form;
    return changed;
}

// bad_alloc is itself a std::exception, so its handler has to stand before the general one. A
// thrown object of none of these types passes on to the caller.
std::optional<QString> TApplication::ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& e) {
        return e.message();
    } catch (const std::bad_alloc&) {
        return OutOfMemoryMessage();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
    return std::nullopt;
}

void TApplication::Handle(const std::function<void()>& handler) {
    if (const std::optional<QString> message = ErrorOf(handler))
        ShowException(*message);
}

void TApplication::ShowException(const QString& message) {
    presenter_(title_, message + QLatin1Char('.'));
}

void TApplication::DestroyForms() {
    // Every pointer to a window is cleared before the window itself is destroyed, so its
    // destructor runs when the lists and the global name no longer lead to it. Testing owned_
    // afresh each round allows for destructors that change the list.
    while (!owned_.empty()) {
        Owned last = std::move(owned_.back());
        owned_.pop_back();
        last.forget();
        if (last.form.get() == mainForm_)
            mainForm_ = nullptr;
        if (last.form.get() == activeForm_)
            activeForm_ = nullptr;
        if (last.form.get() == returningTo_)
            returningTo_ = nullptr;
        std::erase(formOrder_, last.form.get());
        last.form.reset();
    }
}
