#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

// What a save dialog puts before the reader.
struct SaveFileQuestion {
    QWidget* owner = nullptr;
    QString filterName;    // the description of the one filter, e.g. "Plik tekstowy"
    QString filterPattern; // its pattern, e.g. "*.txt"
    QString fileName;      // the name offered: the last one confirmed, or the initial one
};

// The system's file-save dialog behind a small interface, so that tests answer it themselves.
class SaveFileChooser {
public:
    virtual ~SaveFileChooser() = default;
    // Runs modally; the path the reader confirmed, as typed, or nothing when cancelled.
    virtual std::optional<QString> Choose(const SaveFileQuestion& question) = 0;
};

// Qt's own file dialog: no question before an existing file is replaced, and the process's
// current directory left as it is.
std::unique_ptr<SaveFileChooser> MakeQtSaveFileChooser();

// A save dialog component of a window. It keeps the file name between uses: after a
// confirmed dialog the full path chosen, which the next dialog offers.
class TSaveDialog : public QObject {
    Q_OBJECT
public:
    TSaveDialog(QWidget* owner, const QString& name);
    ~TSaveDialog() override;

    // "description|pattern", one filter.
    void SetFilter(const QString& filter);
    // Appended, after a dot, to a confirmed name that has no extension of its own.
    void SetDefaultExt(const QString& extension) { defaultExt_ = extension; }
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }

    // Runs the dialog modally: true when the reader confirmed a name, which FileName then
    // holds; a cancelled dialog leaves FileName as it was.
    bool Execute();

    // The dialog the reader sees; the Qt file dialog unless a test puts another in.
    void SetChooser(std::unique_ptr<SaveFileChooser> chooser) { chooser_ = std::move(chooser); }

private:
    QWidget* owner_;
    QString filterName_;
    QString filterPattern_;
    QString defaultExt_;
    QString fileName_;
    std::unique_ptr<SaveFileChooser> chooser_;
};
