// The zip plugin, which the program loads for an e-book export.
#include "platform/ArchiveWriter.h"
#include "platform/ZipArchive.h"

#include <QObject>

class LibzipPlugin final : public QObject, public ZipPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KWARX_ZIP_PLUGIN_IID)
    Q_INTERFACES(ZipPlugin)
public:
    std::unique_ptr<ArchiveWriter> NewArchive(const QString& path) override {
        return std::make_unique<ZipArchive>(path);
    }
};

#include "ZipPlugin.moc"
