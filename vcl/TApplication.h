#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TForm;

// The application object: the title, the windows it owns, the main window, the message
// loop, modal showing and the error box through which every handler runs.
class TApplication {
public:
    using ErrorPresenter = std::function<void(const QString& title, const QString& text)>;

    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    QString Title() const { return title_; }
    // The task-bar title; also the title of the windows that have no caption of their own.
    void SetTitle(const QString& title);

    // Builds a window from its definition (an error there is not caught), makes the first
    // one the main window, stores it in `reference`, then runs its creation handler.
    template <class T> void CreateForm(T*& reference) {
        CreateForm(reference, std::make_unique<T>());
    }
    // The same with the window already built from its definition, ahead of its turn.
    template <class T> void CreateForm(T*& reference, std::unique_ptr<T> form) {
        reference = form.get();
        adopt(
            std::move(form), [&reference] { reference = nullptr; }, true);
        runCreationHandler(reference);
    }

    // Takes ownership of a window created directly; it never becomes the main window.
    template <class T> void AdoptForm(T*& reference, std::unique_ptr<T> form) {
        reference = form.get();
        adopt(
            std::move(form), [&reference] { reference = nullptr; }, false);
    }

    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return formOrder_; }

    // Shows the main window and runs the message loop until the program is told to end.
    int Run();
    void Terminate();

    // Shows `form` application-modal and returns when it is hidden again. Refuses a window
    // that is already visible.
    int ShowModal(TForm* form);

    // Runs an event handler; an error that leaves it is shown in the error box.
    void Handle(const std::function<void()>& handler);
    // Runs `step` and returns the message of the error that left it, if one did.
    static std::optional<QString> ErrorOf(const std::function<void()>& step);
    void ShowException(const QString& message);
    // A box of its own title, for the one error that start-up does not catch.
    void ShowMessageBox(const QString& title, const QString& text) { presenter_(title, text); }

    // Replaces the error box, for tests.
    void SetErrorPresenter(ErrorPresenter presenter) { presenter_ = std::move(presenter); }

    // Destroys every window, the most recently created first.
    void DestroyForms();

    // Called by a window when it becomes the active window; true when its activation
    // handler should run (not when focus merely returns from a modal window).
    bool FormActivated(TForm* form);

private:
    void adopt(std::unique_ptr<TForm> form, std::function<void()> forget, bool mayBeMain);
    void runCreationHandler(TForm* form);

    QString title_;
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    TForm* returningTo_ = nullptr;
    struct Owned {
        std::unique_ptr<TForm> form;
        std::function<void()> forget; // clears the window's global name
    };
    std::vector<Owned> owned_;
    std::vector<TForm*> formOrder_;
    ErrorPresenter presenter_;
};

extern TApplication* Application;

// What the user is told when memory ran out: the old runtime's words, not a C++ type name.
inline QString OutOfMemoryMessage() {
    return QStringLiteral("Out of memory");
}

// The result of a modal showing that ends by closing the window.
inline constexpr int mrCancel = 2;
