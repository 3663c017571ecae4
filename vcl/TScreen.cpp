#include "vcl/TScreen.h"

#include <QHash>

namespace {

QHash<int, QCursor>& cursors() {
    static QHash<int, QCursor> table;
    return table;
}

} // namespace

void SetScreenCursor(int id, const QCursor& cursor) {
    cursors().insert(id, cursor);
}

QCursor ScreenCursor(int id) {
    return cursors().value(id, QCursor(Qt::ArrowCursor));
}
