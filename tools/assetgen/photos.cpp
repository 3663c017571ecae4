#include "photos.h"

#include "jpeg_writer.h"
#include "photo_drawings.h"

namespace {

struct Photo {
    QImage (*draw)(QSize);
    QSize size;
    JpegOptions options;
};

// Photo n is opened from the page noted beside it. The map is larger than a full HD screen
// in both directions, the disc smaller than the viewer's window; the trackball is a
// grey-scale print and the war game a progressive file.
const Photo kPhotos[kPhotoCount] = {
    {tunerCardPhoto, {640, 480}, {}},                     // page 17
    {gamepadPhoto, {560, 420}, {}},                       // page 18
    {trackballPhoto, {480, 360}, {85, true, false}},      // page 19
    {panzerGeneralScreen, {640, 480}, {88, false, true}}, // page 7
    {speedwayScreen, {640, 480}, {}},                     // page 20
    {imperiumScreen, {800, 600}, {}},                     // page 22
    {gettysburgScreen, {800, 600}, {}},                   // page 23
    {bermudaMap, {2400, 1500}, {82}},                     // page 29
    {empiresScreen, {800, 600}, {}},                      // page 24
    {dvdDiscPhoto, {320, 200}, {90}},                     // page 34
    {neuroChipPhoto, {1024, 768}, {}},                    // page 1
};

} // namespace

QByteArray photoFile(int n) {
    const Photo& photo = kPhotos[n - 1];
    return jpegFile(photo.draw(photo.size), photo.options);
}
