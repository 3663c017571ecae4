// Smooth value noise from a hashed lattice, for terrain, clouds and surfaces.
#pragma once

#include <cmath>
#include <cstdint>

class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed) : seed_(seed) {}

    // In [0, 1]; one lattice cell per unit.
    double at(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        const double tx = ease(x - fx), ty = ease(y - fy);
        const double a = corner(ix, iy), b = corner(ix + 1, iy);
        const double c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

    // Several octaves, each twice as fine and half as strong; in [0, 1].
    double fractal(double x, double y, int octaves) const {
        double sum = 0, weight = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += weight * at(x, y);
            total += weight;
            x = x * 2 + 17.3;
            y = y * 2 + 5.1;
            weight *= 0.5;
        }
        return sum / total;
    }

private:
    static double ease(double t) { return t * t * (3 - 2 * t); }
    double corner(int x, int y) const {
        uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed_ * 0xcb1ab31fu;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xffffff) / double(0xffffff);
    }
    uint32_t seed_;
};
