#include "directionrose.h"

#include "base/rounding.h"

#include <cstdlib>

namespace zor {

int directionAtRosePoint(int x, int y, int current, int width, int height)
{
    const int dx = x - rnd(width / 2.0);
    const int dy = y - rnd(height / 2.0);
    if (dy == 0)
        return current;
    const double across = std::abs(dx);
    const double along = std::abs(dy);
    const bool right = dx >= 0;
    if (along / 3 >= across)
        return dy > 0 ? 7 : 3;
    if (across / 3 >= along)
        return right ? 1 : 5;
    if (dy > 0)
        return right ? 8 : 6;
    return right ? 2 : 4;
}

} // namespace zor
