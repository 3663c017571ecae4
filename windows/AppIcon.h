#pragma once

#include <QIcon>

// The application icon, in the sizes stored inside the program. Needs the QApplication.
QIcon AppIcon();
