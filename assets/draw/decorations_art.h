#pragma once

#include <QImage>

#include <cmath>
#include <cstdint>

// The seven decorative pictures, each drawn whole into an image of its own size.
// The icons come out with palette colours only and alpha 0 or 255.
QImage DrawTemple(int size);   // 32 or 16
QImage DrawQuestion(int size); // 32 or 16
QImage DrawCross();
QImage DrawHeart();
QImage DrawBear();
QImage DrawPhoto();
QImage DrawEngraving();

// Fixed pseudo-random numbers, so that every run draws the same pixels.
namespace art {

inline std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t seed)
{
    std::uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// In [0, 1).
inline double Random(int a, int b, int seed)
{
    return (Hash(std::uint32_t(a), std::uint32_t(b), std::uint32_t(seed)) >> 8) / 16777216.0;
}

// Smooth noise in [0, 1) on a lattice of unit cells.
inline double ValueNoise(double x, double y, int seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    double tx = x - fx;
    double ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = Random(ix, iy, seed);
    const double b = Random(ix + 1, iy, seed);
    const double c = Random(ix, iy + 1, seed);
    const double d = Random(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Several octaves of ValueNoise, in [0, 1).
inline double Fractal(double x, double y, int octaves, int seed)
{
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * ValueNoise(x, y, seed + 17 * i);
        total += weight;
        x *= 2.03;
        y *= 2.03;
        weight *= 0.5;
    }
    return sum / total;
}

inline double Clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline double SmoothStep(double edge0, double edge1, double v)
{
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

} // namespace art
