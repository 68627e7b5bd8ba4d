/*
 * Pictures hold their pixels through a shared pointer, and detach gives a picture a private copy.
 * Pixel buffers come from PixelAllocator, which hands large buffers to huge-page-aligned memory.
 */
#include "picture.h"

#include "error.h"
#include "filelimits.h"
#include "messages.h"

#include <new>
#include <sys/mman.h>

namespace zor {

template<typename T>
T *PixelAllocator<T>::allocate(std::size_t count)
{
    // 2 << 20 is 2 MiB. Smaller buffers use plain malloc, and a zero count still asks for one byte
    // so that null only ever means failure.
    constexpr std::size_t hugePage = 2 << 20;
    const std::size_t bytes = count * sizeof(T);
    if (bytes < hugePage) {
        if (void *memory = std::malloc(bytes ? bytes : 1))
            return static_cast<T *>(memory);
        throw std::bad_alloc();
    }
    // aligned_alloc needs a size that is a multiple of the alignment, so 3 MiB rounds up to 4 MiB.
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    void *memory = std::aligned_alloc(hugePage, rounded);
    if (!memory)
        throw std::bad_alloc();
    // madvise is only a hint and its result is ignored.
    madvise(memory, rounded, MADV_HUGEPAGE);
    return static_cast<T *>(memory);
}

template struct PixelAllocator<std::uint32_t>;

std::string pictureSizeMessage(long long width, long long height)
{
    return message(Msg::PictureSizeNotAllowed, width, height, maxPictureSide, maxPicturePixels);
}

Picture::Picture(int width, int height, std::uint32_t fill)
    : m_width(width)
    , m_height(height)
{
    if (!pictureSizeAllowed(width, height))
        throw Error(pictureSizeMessage(width, height));
    // Both sides are widened before multiplying, so the pixel count is not computed in int.
    m_pixels = std::make_shared<Pixels>(size_t(width) * size_t(height), fill);
}

void Picture::detach()
{
    m_pixels = std::make_shared<Pixels>(*m_pixels);
}

bool Picture::operator==(const Picture &other) const
{
    if (m_width != other.m_width || m_height != other.m_height)
        return false;
    // Equal sizes with a shared buffer, or with isEmpty(), count as equal without comparing
    // pixels.
    return m_pixels == other.m_pixels || isEmpty() || *m_pixels == *other.m_pixels;
}

} // namespace zor
