// The eleven article photos: which drawing, at which size, in which kind of JPEG.
#pragma once

#include "content/AssetNames.h"

#include <QByteArray>

// PHOTOS\photo<n>.cdm, n from 1 to 11.
QByteArray photoFile(int n);
