#pragma once

#include "content/EpubBook.h"

#include <QImage>

// The book's cover, in the proportions of a book: the title art, the line of the
// issue's number and date, and the group's greeting over a night sky. Made from the program's
// own pictures, the same pixels every time.
QImage EpubCover(const PictureDecoder& decode);
