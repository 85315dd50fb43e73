/*
 * Implements an in-place radix-2 fast Fourier transform on separate real and imaginary arrays,
 * with windowing, a one-sided power spectrum and per-bin magnitude, phase and frequency queries.
 * Each public function checks its arguments first and returns false or nullopt without touching
 * the arrays. A transform builds its twiddle table, bit-reverses the arrays, runs the butterfly
 * stages and, when inverse, scales by 1/n. PowerSpectrum reuses the arrays for its output, with
 * power in re and bin frequency in im.
 */
#include "Fft.h"

#include <cmath>
#include <utility>
#include <vector>

namespace kestran::fft {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Largest transform accepted: far beyond any chart, and small enough that n never overflows.
constexpr long MaxPoints = 1L << 24;

bool TransformArgsOk(const double* re, const double* im, long n) {
    return re != nullptr && im != nullptr && IsPowerOfTwo(n) && n <= MaxPoints;
}

bool IndexOk(const double* re, const double* im, long n, long index) {
    return re != nullptr && im != nullptr && n > 0 && index >= 0 && index < n;
}

// With n == 1 the divisor m would be zero, so the single sample gets weight 1. x runs from 0 to 2π
// and centred from -1 to 1; for n = 5, m = 4, so i = 2 gives centred 0 (Bartlett 1) and i = 0
// gives centred -1 (Bartlett 0).
double WindowValue(long type, long i, long n) {
    if (n == 1)
        return 1.0;
    const double m = double(n - 1);
    const double x = 2.0 * Pi * double(i) / m;
    const double centred = (double(i) - m / 2.0) / (m / 2.0);
    switch (type) {
    case Hann:
        return 0.5 - 0.5 * std::cos(x);
    case Hamming:
        return 0.54 - 0.46 * std::cos(x);
    case Blackman:
        return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x);
    case Bartlett:
        return 1.0 - std::fabs(centred);
    case Welch:
        return 1.0 - centred * centred;
    default:
        return 1.0;
    }
}

void BitReverse(double* re, double* im, long n) {
    // j counts in bit-reversed order: the high set bits are cleared, then the first clear bit is
    // set. Swapping only when i < j exchanges each pair once; for n = 8, i = 1 gives j = 4 and i =
    // 3 gives j = 6, while i = 2 gives j = 2 and is left in place.
    for (long i = 1, j = 0; i < n; ++i) {
        long bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
}

// The twiddle factors of one transform, one table per call so rounding does not build up along a
// stage. They are made before the caller's arrays are touched: a transform the memory cannot hold
// is refused with the arrays as they were.
struct Twiddles {
    // The table holds n/2 entries of angle 2πk/n, with the sine negated for a forward transform;
    // for n = 1 it is empty and no stage reads it.
    Twiddles(long n, bool inverse) : cos(std::size_t(n / 2)), sin(std::size_t(n / 2)) {
        const double sign = inverse ? 1.0 : -1.0;
        for (long k = 0; k < n / 2; ++k) {
            cos[std::size_t(k)] = std::cos(2.0 * Pi * double(k) / double(n));
            sin[std::size_t(k)] = sign * std::sin(2.0 * Pi * double(k) / double(n));
        }
    }
    std::vector<double> cos;
    std::vector<double> sin;
};

// Iterative radix-2.
void Transform(double* re, double* im, long n, const Twiddles& twiddles, bool inverse) {
    BitReverse(re, im, n);
    for (long len = 2; len <= n; len <<= 1) {
        const long half = len / 2;
        // A stage of length len reads every stride-th entry, so k * stride stays below n/2.
        const long stride = n / len;
        for (long start = 0; start < n; start += len) {
            for (long k = 0; k < half; ++k) {
                const double wr = twiddles.cos[std::size_t(k * stride)];
                const double wi = twiddles.sin[std::size_t(k * stride)];
                const long a = start + k;
                const long b = a + half;
                // The butterfly reads the old value at a, so b is written before a is updated.
                const double tr = re[b] * wr - im[b] * wi;
                const double ti = re[b] * wi + im[b] * wr;
                re[b] = re[a] - tr;
                im[b] = im[a] - ti;
                re[a] += tr;
                im[a] += ti;
            }
        }
    }
    if (inverse) {
        const double scale = 1.0 / double(n);
        for (long i = 0; i < n; ++i) {
            re[i] *= scale;
            im[i] *= scale;
        }
    }
}

} // namespace

bool IsPowerOfTwo(long n) {
    return n > 0 && (n & (n - 1)) == 0;
}

bool Window(double* re, double* im, long n, long windowType) {
    // im may be null, and then only re is weighted.
    if (re == nullptr || n < 1 || n > MaxPoints || windowType < Rectangular || windowType > Welch)
        return false;
    for (long i = 0; i < n; ++i) {
        const double w = WindowValue(windowType, i, n);
        re[i] *= w;
        if (im != nullptr)
            im[i] *= w;
    }
    return true;
}

bool Complex(double* re, double* im, long n, bool inverse) {
    if (!TransformArgsOk(re, im, n))
        return false;
    const Twiddles twiddles(n, inverse);
    Transform(re, im, n, twiddles, inverse);
    return true;
}

bool Real(double* re, double* im, long n, bool inverse) {
    if (!TransformArgsOk(re, im, n))
        return false;
    const Twiddles twiddles(n, inverse);
    if (!inverse) {
        // A forward real transform takes its input from re alone.
        for (long i = 0; i < n; ++i)
            im[i] = 0.0;
        Transform(re, im, n, twiddles, false);
        return true;
    }
    Transform(re, im, n, twiddles, true);
    // A real signal's spectrum leaves only rounding noise in the imaginary part.
    for (long i = 0; i < n; ++i)
        im[i] = 0.0;
    return true;
}

bool PowerSpectrum(double* re, double* im, long n, double interval) {
    if (!TransformArgsOk(re, im, n) || !std::isfinite(interval) || interval <= 0.0)
        return false;
    const Twiddles twiddles(n, false);
    // The output buffer is allocated before the transform, so a failed allocation leaves the
    // arrays unchanged.
    std::vector<double> power(std::size_t(n / 2 + 1));
    Transform(re, im, n, twiddles, false);
    const double norm = 1.0 / (double(n) * double(n));
    power[0] = (re[0] * re[0] + im[0] * im[0]) * norm;
    // Bins k and n - k are folded into one. At k = n/2 the mirror is the bin itself and is counted
    // once. The 1/n² factor normalises the unscaled forward sums.
    for (long k = 1; k <= n / 2; ++k) {
        const long mirror = n - k;
        double p = re[k] * re[k] + im[k] * im[k];
        if (mirror != k)
            p += re[mirror] * re[mirror] + im[mirror] * im[mirror];
        power[std::size_t(k)] = p * norm;
    }
    // For n = 8 and interval 0.5, binWidth is 0.25, so bin 4 lies at 1.0.
    const double binWidth = 1.0 / (double(n) * interval);
    for (long k = 0; k < n; ++k) {
        // Bins above n/2 are zeroed in both arrays.
        const bool kept = k <= n / 2;
        re[k] = kept ? power[std::size_t(k)] : 0.0;
        im[k] = kept ? double(k) * binWidth : 0.0;
    }
    return true;
}

std::optional<double> Magnitude(const double* re, const double* im, long n, long index) {
    if (!IndexOk(re, im, n, index))
        return std::nullopt;
    return std::hypot(re[index], im[index]);
}

std::optional<double> Phase(const double* re, const double* im, long n, long index) {
    if (!IndexOk(re, im, n, index))
        return std::nullopt;
    return std::atan2(im[index], re[index]);
}

std::optional<double> Frequency(long n, double sampleFreq, long index) {
    if (n < 1 || index < 0 || index >= n || !std::isfinite(sampleFreq) || sampleFreq <= 0.0)
        return std::nullopt;
    // For n = 8, sampleFreq 100 and index 2 this gives 25.
    return double(index) * sampleFreq / double(n);
}

} // namespace kestran::fft
