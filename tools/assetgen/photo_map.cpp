// A map of the western North Atlantic with the Bermuda triangle, in the manner of an atlas.
#include "drawing.h"
#include "photo_drawings.h"
#include "value_noise.h"
#include "xorshift.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

// The map spans 93° to 56° west and 16° to 37° north.
constexpr double kWest = -93, kEast = -56, kSouth = 16, kNorth = 37;
// Blank paper on each side of the map, in pixels. It has to hold the 14-pixel degree bands and the
// labels centred 38 and 44 pixels outside the sea.
constexpr double kMargin = 70;

// Maps degrees to pixels linearly, each axis on its own. At 2400 × 1500 the corner (-93, 37) lands
// on (70, 70) and (-56, 16) on (2330, 1430). Nothing is clamped: a point outside the map's range
// gets a pixel in the margin or beyond the image.
struct Projection {
    double width, height;
    QPointF operator()(double lon, double lat) const {
        // Latitude is subtracted from kNorth because pixel rows count downwards while latitude
        // grows upwards.
        return {kMargin + (lon - kWest) / (kEast - kWest) * (width - 2 * kMargin),
                kMargin + (kNorth - lat) / (kNorth - kSouth) * (height - 2 * kMargin)};
    }
    // The vertical scale only. At 2400 × 1500 it is 1360 / 21, about 64.8 pixels, against about
    // 61.1 for a degree of longitude.
    double pixelsPerDegree() const { return (height - 2 * kMargin) / (kNorth - kSouth); }
};

using Outline = std::initializer_list<std::pair<double, double>>; // (longitude, latitude)

// Follows the coast southwards, round Florida and west along the Gulf. The closing points at 94°
// west and 38° north lie outside the map, so the straight edges joining them are clipped away and
// never look like coast.
const Outline kNorthAmerica = {
    {-75.6, 38.0}, {-75.9, 37.1},  {-76.0, 36.9},  {-75.8, 36.2}, {-75.5, 35.6},  {-75.5, 35.25},
    {-75.7, 35.1}, {-76.5, 34.7},  {-77.4, 34.5},  {-77.9, 33.9}, {-78.6, 33.8},  {-79.2, 33.3},
    {-79.9, 32.8}, {-80.6, 32.3},  {-81.1, 31.9},  {-81.3, 31.3}, {-81.4, 30.7},  {-81.4, 30.2},
    {-81.2, 29.6}, {-80.9, 29.0},  {-80.6, 28.5},  {-80.5, 28.0}, {-80.2, 27.3},  {-80.05, 26.6},
    {-80.1, 25.8}, {-80.3, 25.4},  {-80.6, 25.15}, {-81.1, 25.1}, {-81.4, 25.8},  {-81.8, 26.1},
    {-82.1, 26.7}, {-82.5, 27.2},  {-82.7, 27.8},  {-82.7, 28.4}, {-82.7, 28.9},  {-83.1, 29.3},
    {-83.6, 29.9}, {-84.1, 30.1},  {-84.5, 29.9},  {-85.0, 29.6}, {-85.4, 29.7},  {-85.9, 30.2},
    {-86.5, 30.4}, {-87.3, 30.35}, {-88.0, 30.3},  {-88.4, 30.4}, {-89.0, 30.35}, {-89.5, 30.2},
    {-89.6, 29.5}, {-89.2, 29.1},  {-89.6, 29.0},  {-90.2, 29.1}, {-90.9, 29.2},  {-91.5, 29.5},
    {-92.3, 29.6}, {-93.0, 29.75}, {-94.0, 29.7},  {-94.0, 38.0}};
// Closed beyond the western and southern edges, at 94° west and 15° north, so that here too the
// artificial sides stay out of sight.
const Outline kMexico = {
    {-94.0, 18.5},  {-93.0, 18.45}, {-92.2, 18.6},  {-91.5, 18.5},  {-91.0, 18.8},  {-90.7, 19.3},
    {-90.45, 19.9}, {-90.4, 20.6},  {-90.3, 21.05}, {-89.6, 21.3},  {-88.8, 21.45}, {-88.1, 21.6},
    {-87.5, 21.5},  {-86.8, 21.15}, {-86.9, 20.8},  {-87.3, 20.4},  {-87.5, 19.8},  {-87.6, 19.3},
    {-87.8, 18.9},  {-88.0, 18.5},  {-88.2, 17.8},  {-88.3, 17.2},  {-88.6, 16.6},  {-88.9, 15.9},
    {-87.8, 15.8},  {-86.8, 15.85}, {-86.0, 15.95}, {-85.0, 15.95}, {-84.3, 15.8},  {-83.4, 15.25},
    {-83.4, 15.0},  {-94.0, 15.0}};
const Outline kCuba = {
    {-84.95, 21.86}, {-84.4, 22.4},  {-83.9, 22.75}, {-83.2, 22.95}, {-82.6, 23.05}, {-82.1, 23.15},
    {-81.6, 23.15},  {-81.1, 23.05}, {-80.6, 23.0},  {-80.0, 22.9},  {-79.4, 22.6},  {-78.7, 22.4},
    {-77.9, 22.1},   {-77.2, 21.65}, {-76.4, 21.25}, {-75.7, 21.1},  {-75.0, 20.7},  {-74.45, 20.3},
    {-74.13, 20.22}, {-74.5, 20.05}, {-75.2, 19.9},  {-75.8, 19.97}, {-76.8, 19.9},  {-77.7, 19.85},
    {-77.3, 20.35},  {-77.5, 20.7},  {-78.0, 20.8},  {-78.6, 21.45}, {-79.2, 21.6},  {-80.1, 21.8},
    {-80.6, 22.05},  {-81.2, 22.1},  {-81.6, 22.2},  {-82.0, 22.65}, {-82.8, 22.7},  {-83.4, 22.2},
    {-84.0, 21.9},   {-84.5, 21.8}};
const Outline kHispaniola = {{-74.48, 18.45}, {-74.0, 18.65}, {-73.4, 18.55}, {-72.8, 18.5},
                             {-72.35, 18.55}, {-72.7, 18.9},  {-72.8, 19.4},  {-73.4, 19.7},
                             {-72.7, 19.9},   {-71.7, 19.85}, {-70.9, 19.8},  {-70.0, 19.65},
                             {-69.3, 19.3},   {-69.0, 19.05}, {-68.7, 18.7},  {-68.33, 18.6},
                             {-68.7, 18.2},   {-69.5, 18.4},  {-69.9, 18.45}, {-70.5, 18.2},
                             {-71.1, 18.1},   {-71.4, 17.6},  {-71.7, 18.1},  {-72.5, 18.2},
                             {-73.4, 18.2},   {-74.2, 18.3}};
const Outline kPuertoRico = {{-67.27, 18.37}, {-66.8, 18.49}, {-66.1, 18.47}, {-65.6, 18.38},
                             {-65.6, 18.1},   {-66.2, 17.95}, {-66.9, 17.95}, {-67.2, 18.0}};
const Outline kJamaica = {{-78.37, 18.27}, {-77.9, 18.5},  {-77.1, 18.45},
                          {-76.35, 18.2},  {-76.2, 17.95}, {-76.8, 17.9},
                          {-77.2, 17.75},  {-77.8, 17.9},  {-78.2, 18.2}};
const Outline kBermuda = {{-64.89, 32.26}, {-64.83, 32.3},  {-64.75, 32.32}, {-64.67, 32.38},
                          {-64.65, 32.36}, {-64.72, 32.29}, {-64.82, 32.25}};
const Outline kBahamaIslands[] = {
    {{-79.0, 26.7}, {-78.4, 26.72}, {-77.9, 26.64}, {-78.2, 26.5}, {-78.7, 26.55}},
    {{-77.7, 26.9}, {-77.2, 26.6}, {-77.0, 26.0}, {-77.2, 25.9}, {-77.4, 26.4}, {-77.9, 26.8}},
    {{-78.2, 25.15},
     {-77.8, 25.0},
     {-77.7, 24.5},
     {-77.6, 24.0},
     {-77.9, 23.9},
     {-78.3, 24.3},
     {-78.4, 24.8}},
    {{-76.7, 25.55},
     {-76.2, 25.2},
     {-76.15, 24.7},
     {-76.25, 24.7},
     {-76.35, 25.1},
     {-76.75, 25.45}},
    {{-75.75, 24.7}, {-75.3, 24.2}, {-75.4, 24.15}, {-75.8, 24.55}},
    {{-75.3, 23.7}, {-74.85, 23.1}, {-74.95, 23.05}, {-75.35, 23.5}},
};
// Used for the shallow-water layer alone. The banks are not part of the land path, so they get
// neither relief nor a coastline.
const Outline kBahamaBanks[] = {
    {{-79.3, 25.6},
     {-78.1, 25.3},
     {-77.1, 25.0},
     {-76.5, 24.4},
     {-75.6, 23.4},
     {-75.8, 22.8},
     {-77.8, 22.2},
     {-79.6, 23.4},
     {-79.2, 24.2}},
    {{-79.2, 26.9}, {-77.9, 27.3}, {-76.9, 26.4}, {-77.0, 25.8}, {-78.0, 26.4}, {-79.1, 26.4}},
};
// Small islands as (longitude, latitude, half width, half height) in degrees.
const double kIslets[][4] = {
    {-77.4, 25.05, 0.22, 0.07},  {-74.5, 24.05, 0.08, 0.1},  {-73.4, 21.05, 0.42, 0.18},
    {-74.2, 22.6, 0.25, 0.25},   {-73.0, 22.4, 0.2, 0.08},   {-71.9, 21.8, 0.35, 0.12},
    {-82.8, 21.7, 0.35, 0.22},   {-64.8, 18.35, 0.12, 0.05}, {-63.05, 18.2, 0.1, 0.04},
    {-63.05, 18.05, 0.07, 0.05}, {-62.75, 17.3, 0.09, 0.08}, {-62.6, 17.15, 0.06, 0.06},
    {-61.8, 17.07, 0.12, 0.1},   {-61.8, 17.63, 0.08, 0.08}, {-62.19, 16.74, 0.06, 0.07},
    {-61.6, 16.2, 0.22, 0.16},   {-80.7, 24.8, 0.3, 0.04},   {-76.3, 24.1, 0.06, 0.3}};

QPainterPath outlinePath(const Projection& at, const Outline& points) {
    QPainterPath path;
    bool first = true;
    for (auto [lon, lat] : points) {
        // A new path starts at the pixel origin, so beginning with lineTo would draw a stray edge
        // from the image's top left corner.
        if (first)
            path.moveTo(at(lon, lat));
        else
            path.lineTo(at(lon, lat));
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The four numbers are a centre and two half extents. Taking west with north and east with south
// gives the top left and bottom right corners, hence a rectangle of positive size. For {-77.4,
// 25.05, 0.22, 0.07} these are (-77.62, 25.12) and (-77.18, 24.98), about 27 × 9 pixels at 2400 ×
// 1500.
QPainterPath islet(const Projection& at, const double (&e)[4]) {
    QPainterPath path;
    const QPointF a = at(e[0] - e[2], e[1] + e[3]), b = at(e[0] + e[2], e[1] - e[3]);
    path.addEllipse(QRectF(a, b));
    return path;
}

// Writes a name around a geographic point, with a pale halo to keep it legible over lines and
// relief. The angle is in degrees and positive is clockwise, so -22 makes the text climb to the
// right. The font needs a pixel size, since the halo's width is computed from it.
void place(QPainter& p, const Projection& at, double lon, double lat, const QString& name,
           const QFont& f, QColor colour, qreal angle = 0) {
    p.save();
    // Moving the origin to the point before rotating makes the name turn about that point and not
    // about the image's corner.
    p.translate(at(lon, lat));
    p.rotate(angle);
    const QPainterPath text = centredText(f, {0, 0}, name);
    // The halo is stroked first and the letters are filled over it. A 48-pixel font gets a pen 8
    // wide, of which the outer 4 pixels remain visible.
    p.setPen(QPen(QColor(255, 255, 250, 170), f.pixelSize() / 6.0, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.fillPath(text, colour);
    p.restore();
}

} // namespace

// Paints from the bottom up: water, shallows, land, grid, triangle, routes, then lettering and
// frame, so each step covers the ones before. Both sides must exceed 140 pixels, twice the margin,
// or the projection collapses. Pens, fonts and symbols have fixed pixel sizes and do not grow with
// the image.
QImage bermudaMap(QSize size) {
    QImage image = canvas(size.width(), size.height(), QColor(244, 236, 214));
    QPainter p(&image);
    smooth(p);
    const Projection at{double(size.width()), double(size.height())};
    const QRectF sea(QPointF(kMargin, kMargin),
                     QPointF(size.width() - kMargin, size.height() - kMargin));

    // Deep water with a faint texture of depth.
    const ValueNoise depth(0xde7u);
    // The noise is computed on a small tile and stretched smoothly over the sea, which is far
    // cheaper than one sample per map pixel and keeps the texture soft.
    QImage water(240, 150, QImage::Format_RGB32);
    for (int y = 0; y < water.height(); ++y)
        for (int x = 0; x < water.width(); ++x) {
            const double d = depth.fractal(x / 30.0, y / 30.0, 4);
            // A d of 0.5 gives (90, 150, 205). qRgb keeps only the low eight bits of a channel, so
            // d must stay below 2.2 or the blue would wrap round.
            water.setPixel(x, y, qRgb(int(70 + 40 * d), int(130 + 40 * d), int(190 + 30 * d)));
        }
    p.drawImage(sea,
                water.scaled(sea.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // One path for all land, used three times: to spread the shallows, to clip the relief and to
    // draw the coastline.
    QPainterPath land;
    for (const Outline& outline :
         {kNorthAmerica, kMexico, kCuba, kHispaniola, kPuertoRico, kJamaica, kBermuda})
        land.addPath(outlinePath(at, outline));
    for (const Outline& outline : kBahamaIslands)
        land.addPath(outlinePath(at, outline));
    for (const auto& e : kIslets)
        land.addPath(islet(at, e));
    // Under the default odd-even rule, overlapping outlines would cut holes in each other. With
    // winding, overlaps running in the same direction stay filled.
    land.setFillRule(Qt::WindingFill);

    // This state lasts until the restore after the ship. Everything in between is clipped to the
    // sea rectangle, which hides the off-map parts of the outlines. The lettering and frame come
    // later because the degree labels lie in the margin.
    p.save();
    p.setClipRect(sea);
    // Shallow water along the coasts and over the banks.
    QImage shelf = canvas(size.width() / 4, size.height() / 4);
    {
        // The inner block ends this painter before the layer is read for blurring.
        QPainter q(&shelf);
        smooth(q);
        // The layer is a quarter of the map's size, but this scale lets it be drawn in full map
        // coordinates. Pen widths shrink with it: the 60-pixel pen reaches 30 map pixels, nearly
        // half a degree, out from the coast.
        q.scale(0.25, 0.25);
        q.setPen(QPen(QColor(170, 225, 235), 60, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        q.setBrush(QColor(170, 225, 235));
        q.drawPath(land);
        for (const Outline& bank : kBahamaBanks)
            q.drawPath(outlinePath(at, bank));
        // The pen adds 25 to each radius, so the platform measures about 55 × 49 map pixels from
        // its centre before blurring.
        q.setPen(QPen(QColor(170, 225, 235), 50));
        q.drawEllipse(at(-64.75, 32.32), 30, 24); // the reef platform of Bermuda
    }
    // Blurring before the enlargement makes the soft edge reach four times as far on the map.
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), blurred(shelf, 5));

    // Land: a warm tone with relief, and a dark coastline.
    const ValueNoise relief(0x1a4du);
    // Also made at quarter size and enlarged. An r of 0.5 gives the colour (215, 206, 145).
    QImage terrain(size.width() / 4, size.height() / 4, QImage::Format_RGB32);
    for (int y = 0; y < terrain.height(); ++y)
        for (int x = 0; x < terrain.width(); ++x) {
            const double r = relief.fractal(x / 40.0, y / 40.0, 4);
            terrain.setPixel(x, y, qRgb(int(200 + 30 * r), int(196 + 20 * r), int(140 + 10 * r)));
        }
    p.save();
    // Intersecting keeps the sea clip in force. Replacing it would let the off-map land paint into
    // the margin.
    p.setClipPath(land, Qt::IntersectClip);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)),
                terrain.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The land clip must go before the coastline is drawn, or the outer half of its pen would be
    // cut off.
    p.restore();
    p.setPen(QPen(QColor(90, 70, 40), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);

    // Parallels and meridians every five degrees.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    // These bounds are the multiples of five inside the map. The label loops at the end repeat
    // them, so both must change together.
    for (int lon = -90; lon <= -60; lon += 5)
        p.drawLine(at(lon, kNorth), at(lon, kSouth));
    for (int lat = 20; lat <= 35; lat += 5)
        p.drawLine(at(kWest, lat), at(kEast, lat));

    // The triangle: Miami, Bermuda, San Juan.
    const QPointF miami = at(-80.19, 25.77), bermuda = at(-64.78, 32.3), sanJuan = at(-66.1, 18.47);
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({miami, bermuda, sanJuan}));
    // addPolygon leaves the figure open. A fill closes it implicitly, but the dashed stroke would
    // lack the side from San Juan to Miami.
    triangle.closeSubpath();
    p.fillPath(triangle, QColor(220, 30, 30, 46));
    p.setPen(QPen(QColor(200, 20, 20), 7, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(triangle);
    for (QPointF corner : {miami, bermuda, sanJuan}) {
        p.setPen(QPen(QColor(120, 0, 0), 3));
        p.setBrush(QColor(255, 230, 80));
        p.drawEllipse(corner, 11, 11);
    }

    // Flight 19 and the collier Cyclops, two of the famous disappearances.
    QPainterPath flight(at(-80.14, 26.1));
    // The last point is repeated below as the aircraft's position; move both together.
    for (auto [lon, lat] : {std::pair{-79.0, 25.9}, {-78.3, 26.6}, {-79.2, 27.9}, {-79.6, 29.0}})
        flight.lineTo(at(lon, lat));
    p.setPen(QPen(QColor(30, 30, 90), 4, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flight);
    QPainterPath cyclops(at(-61.8, 16.4));
    // The middle point only bends the curve, which does not pass through it. The end point is
    // where the ship is drawn.
    cyclops.quadTo(at(-66.5, 23.0), at(-70.5, 28.6));
    p.drawPath(cyclops);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 90));
    const QPointF plane = at(-79.6, 29.0);
    // Offsets are in pixels, with the nose up at -26 and the left half mirroring the right.
    p.drawPolygon(
        QPolygonF({plane + QPointF(0, -26), plane + QPointF(5, -8), plane + QPointF(26, 2),
                   plane + QPointF(5, 2), plane + QPointF(4, 16), plane + QPointF(11, 22),
                   plane + QPointF(0, 20), plane + QPointF(-11, 22), plane + QPointF(-4, 16),
                   plane + QPointF(-5, 2), plane + QPointF(-26, 2), plane + QPointF(-5, -8)}));
    const QPointF ship = at(-70.5, 28.6);
    // The hull hangs below the deck line at y = 0, and the square drawn next stands on it.
    p.drawPolygon(QPolygonF({ship + QPointF(-30, 0), ship + QPointF(30, 0), ship + QPointF(22, 12),
                             ship + QPointF(-24, 12)}));
    p.drawRect(QRectF(ship + QPointF(-8, -14), QSizeF(14, 14)));
    p.restore();

    // Names: seas and lands in italic capitals, places in roman.
    const QFont ocean = [] {
        QFont f = font(Family::Serif, 50, true, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 8);
        return f;
    }();
    const QColor blue(20, 50, 110), brown(90, 60, 30), red(170, 10, 10);
    // Coordinates give the middle of the lettering, not the feature itself. The two words are 1.2°
    // apart, about 78 pixels at a height of 1500.
    place(p, at, -60.0, 28.4, QStringLiteral("OCEAN"), ocean, blue);
    place(p, at, -60.0, 27.2, QStringLiteral("ATLANTYCKI"), ocean, blue);
    place(p, at, -88.6, 25.2, QStringLiteral("Zatoka Meksyka\u0144ska"),
          font(Family::Serif, 48, false, true), blue);
    place(p, at, -71.6, 16.75, QStringLiteral("Morze Karaibskie"),
          font(Family::Serif, 46, false, true), blue);
    place(p, at, -71.6, 24.6, QStringLiteral("Tr\u00f3jk\u0105t Bermudzki"),
          font(Family::Serif, 58, true, true), red, -22);
    const QFont country = font(Family::Sans, 40, true);
    place(p, at, -84.5, 33.5, "USA", country, brown);
    place(p, at, -81.6, 28.2, "Floryda", font(Family::Sans, 32, true), brown, -62);
    place(p, at, -79.2, 21.85, "Kuba", country, brown, -12);
    place(p, at, -71.4, 19.05, "Haiti", font(Family::Sans, 32, true), brown);
    place(p, at, -90.0, 19.6, "Jukatan", font(Family::Sans, 32, true), brown);
    const QFont town = font(Family::Sans, 34, true);
    // Town names are set off from the triangle's corners so that they leave the dots visible;
    // Bermuda's is 0.8° north of its dot.
    place(p, at, -81.9, 25.3, "Miami", town, Qt::black);
    place(p, at, -64.8, 33.1, "Bermudy", town, Qt::black);
    place(p, at, -66.2, 17.55, "Portoryko", town, Qt::black);
    place(p, at, -77.4, 17.2, "Jamajka", font(Family::Sans, 28, true), Qt::black);
    place(p, at, -75.6, 25.8, "Bahamy", font(Family::Sans, 34, true, true), brown, -30);
    const QFont note = font(Family::Serif, 28, false, true);
    place(p, at, -77.6, 29.6, "Lot 19, 5 XII 1945", note, QColor(30, 30, 90));
    place(p, at, -70.0, 29.5, "USS Cyclops, 1918", note, QColor(30, 30, 90));

    // The compass rose and the scale.
    const QPointF rose = at(-59.6, 20.8);
    for (int k = 0; k < 8; ++k) {
        // Starting at minus a quarter turn points k = 0 upwards, to north. As y grows downwards,
        // rising angles run clockwise, so k = 2 is east. Even points are the long, dark cardinal
        // ones.
        const double a = k * std::numbers::pi / 4 - std::numbers::pi / 2;
        const qreal length = k % 2 ? 70 : 130;
        const QPointF tip = rose + QPointF(std::cos(a), std::sin(a)) * length;
        // A vector at right angles to the point, giving each triangle a base 36 pixels wide across
        // the centre.
        const QPointF side =
            QPointF(std::cos(a + std::numbers::pi / 2), std::sin(a + std::numbers::pi / 2)) * 18;
        p.setPen(QPen(QColor(40, 30, 20), 2));
        p.setBrush(k % 2 ? QColor(240, 230, 200) : QColor(60, 40, 20));
        p.drawPolygon(QPolygonF({rose + side, tip, rose - side}));
    }
    place(p, at, -59.6, 23.3, "N", font(Family::Serif, 52, true), Qt::black);
    // A degree of latitude is about 111 km, so 500 km is 4.5°, about 292 pixels at a height of
    // 1500. The bar is divided into five blocks of 100 km.
    const double km500 = 500.0 / 111.0 * at.pixelsPerDegree();
    const QPointF scale = at(-62.6, 33.4);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(i % 2 ? Qt::white : Qt::black);
        p.drawRect(QRectF(scale + QPointF(i * km500 / 5, 0), QSizeF(km500 / 5, 16)));
    }
    const QFont small = font(Family::Sans, 26, true);
    p.fillPath(textPath(small, scale + QPointF(-8, 46), "0"), Qt::black);
    p.fillPath(textPath(small, scale + QPointF(km500 - 40, 46), "500 km"), Qt::black);

    // The title in its cartouche.
    const QRectF title(size.width() - kMargin - 760, kMargin + 24, 730, 150);
    p.setPen(QPen(QColor(60, 40, 20), 4));
    p.setBrush(QColor(250, 244, 226, 235));
    p.drawRect(title);
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    // The brush is still set, so the inside is filled a second time and hides more of the map.
    p.drawRect(title.adjusted(10, 10, -10, -10));
    p.fillPath(centredText(font(Family::Serif, 58, true), title.center() - QPointF(0, 22),
                           QStringLiteral("TR\u00d3JK\u0104T BERMUDZKI")),
               QColor(120, 10, 10));
    p.fillPath(centredText(font(Family::Serif, 28, false, true), title.center() + QPointF(0, 42),
                           QStringLiteral("P\u00f3\u0142nocny Atlantyk  \u2022  Morze Sargassowe")),
               QColor(60, 40, 20));

    // The frame with its degree scale.
    p.setPen(QPen(QColor(40, 30, 20), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sea);
    for (double lon = kWest; lon < kEast; lon += 1) {
        // Comparing with 0 also works for negative longitudes, where an odd value leaves a
        // remainder of -1. Whole degrees are exact in a double, so the loop makes exactly 37
        // steps.
        const bool dark = int(lon) % 2 == 0;
        for (double lat : {kNorth, kSouth}) {
            const QPointF a = at(lon, lat), b = at(lon + 1, lat);
            // Shifts the northern band above the sea's edge; the southern one already hangs below
            // it. The exact comparison holds because lat comes from the same constant.
            const qreal dy = lat == kNorth ? -14 : 0;
            p.fillRect(QRectF(QPointF(a.x(), a.y() + dy), QPointF(b.x(), b.y() + dy + 14)),
                       dark ? QColor(40, 30, 20) : QColor(250, 244, 226));
        }
    }
    for (double lat = kSouth; lat < kNorth; lat += 1) {
        const bool dark = int(lat) % 2 == 0;
        for (double lon : {kWest, kEast}) {
            const QPointF a = at(lon, lat), b = at(lon, lat + 1);
            const qreal dx = lon == kWest ? -14 : 0;
            // b lies one degree further north and so higher in the image, which is why it supplies
            // the rectangle's top.
            p.fillRect(QRectF(QPointF(a.x() + dx, b.y()), QPointF(a.x() + dx + 14, a.y())),
                       dark ? QColor(40, 30, 20) : QColor(250, 244, 226));
        }
    }
    p.drawRect(sea.adjusted(-14, -14, 14, 14));
    const QFont degrees = font(Family::Sans, 24, true);
    for (int lon = -90; lon <= -60; lon += 5) {
        p.fillPath(
            centredText(degrees, at(lon, kNorth) - QPointF(0, 38), QString("%1\u00b0 W").arg(-lon)),
            Qt::black);
        p.fillPath(
            centredText(degrees, at(lon, kSouth) + QPointF(0, 38), QString("%1\u00b0 W").arg(-lon)),
            Qt::black);
    }
    for (int lat = 20; lat <= 35; lat += 5) {
        p.fillPath(
            centredText(degrees, at(kWest, lat) - QPointF(44, 0), QString("%1\u00b0N").arg(lat)),
            Qt::black);
        p.fillPath(
            centredText(degrees, at(kEast, lat) + QPointF(44, 0), QString("%1\u00b0N").arg(lat)),
            Qt::black);
    }
    // Painting must end before the image is handed to grain and returned, as p would otherwise
    // still be active on it.
    p.end();
    grain(image, 0x8888u, 4);
    return image;
}
