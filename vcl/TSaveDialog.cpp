#include "vcl/TSaveDialog.h"

#include "vcl/Fonts.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <unistd.h>

namespace {

// Whether `path` names no file yet, with a name longer than its folder takes.
bool nameTooLongForItsFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return false;
    const long longest = ::pathconf(QFile::encodeName(info.path()).constData(), _PC_NAME_MAX);
    return longest >= 0 && QFile::encodeName(info.fileName()).size() > longest;
}

// Qt's file dialog, which keeps itself open without a word on a name longer than the folder
// takes. This one takes the name, so that the save refuses it with its own message.
class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && nameTooLongForItsFolder(files.first()))
            return QDialog::accept();
        QFileDialog::accept();
    }
};

class QtSaveFileChooser : public SaveFileChooser {
public:
    std::optional<QString> Choose(const SaveFileQuestion& question) override {
        SaveFileDialog dialog(question.owner);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The component adds the default extension itself, only where the name has none.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(
            QStringLiteral("%1 (%2)").arg(question.filterName, question.filterPattern));
        dialog.setWindowModality(Qt::ApplicationModal);
        // The system's dialog face, where the dialog is Qt's own.
        dialog.setFont(MsSansSerifFont());
        dialog.selectFile(question.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

bool hasExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && dot + 1 < name.size();
}

} // namespace

std::unique_ptr<SaveFileChooser> MakeQtSaveFileChooser() {
    return std::make_unique<QtSaveFileChooser>();
}

TSaveDialog::TSaveDialog(QWidget* owner, const QString& name)
    : QObject(owner), owner_(owner), chooser_(MakeQtSaveFileChooser()) {
    setObjectName(name);
}

TSaveDialog::~TSaveDialog() = default;

void TSaveDialog::SetFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    filterName_ = bar < 0 ? filter : filter.left(bar);
    filterPattern_ = bar < 0 ? filter : filter.mid(bar + 1);
}

bool TSaveDialog::Execute() {
    const std::optional<QString> chosen =
        chooser_->Choose({owner_, filterName_, filterPattern_, fileName_});
    if (!chosen || chosen->isEmpty())
        return false;
    fileName_ = *chosen;
    if (!defaultExt_.isEmpty() && !hasExtension(fileName_)) {
        if (!fileName_.endsWith(QLatin1Char('.')))
            fileName_ += QLatin1Char('.');
        fileName_ += defaultExt_;
    }
    return true;
}
