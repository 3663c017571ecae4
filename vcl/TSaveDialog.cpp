#include "vcl/TSaveDialog.h"

#include "vcl/Fonts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace {

class QtSaveFileChooser : public SaveFileChooser {
public:
    std::optional<QString> Choose(const SaveFileQuestion& question) override {
        QFileDialog dialog(question.owner);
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
