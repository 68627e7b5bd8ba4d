/*
 * Converts between the core's types and Qt's: colours go through redOf, greenOf, blueOf and
 * makeColour, paths through std::string, and core pictures are copied into an RGB32 QImage.
 */
#include "qtbridge.h"

#include "base/error.h"
#include "base/picture.h"

namespace zor::gui {

QColor toQColor(std::uint32_t colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

QImage toQImage(const Picture &picture)
{
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Writes each row straight into the image's scan line as QRgb values, one per pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t colour = picture.pixel(x, y);
            line[x] = qRgb(redOf(colour), greenOf(colour), blueOf(colour));
        }
    }
    return image;
}

std::uint32_t fromQColor(const QColor &colour)
{
    return makeColour(colour.red(), colour.green(), colour.blue());
}

QString toQString(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

std::filesystem::path toPath(const QString &text)
{
    return std::filesystem::path(text.toStdString());
}

QString errorText(const std::exception &error)
{
    // For the core's Error, where() is shown instead of what(). Any other exception gives its
    // plain what() text.
    if (const auto *located = dynamic_cast<const Error *>(&error))
        return QString::fromStdString(located->where());
    return QString::fromStdString(error.what());
}

} // namespace zor::gui
