// The main window's fixed pictures: the menu column's background and the home page's art.
#pragma once

#include <QImage>

QImage menuColumn();    // PODST\podst3.cdm, 105 × 463
QImage magazineTitle(); // PODST\podst1.cdm, 439 × 80
QImage issueBanner();   // PODST\podst2.cdm, 400 × 85
QImage footerArt();     // PODST\podst5.cdm, 356 × 44
