// SPDX-License-Identifier: MIT
#include "engine/PixelRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Processors with AVX2 blend eight pixels at a time; the choice is made when
// the program runs, so the build needs no particular flags.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TOCKLARK_AVX2_BLEND 1
#endif

namespace engine::pixel {

namespace {
#if defined(__SSE2__)
// x * f / 255 rounded, on eight 16-bit lanes holding 8-bit values.
inline __m128i Scale16(__m128i x, __m128i f) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, f), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels' channels times per-pixel factors given as 32-bit lanes of
// 0x00FF00FF-spread values (a factor for the low and high 16 bits each).
inline __m128i Scale4(__m128i px, __m128i lo, __m128i hi) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = Scale16(_mm_unpacklo_epi8(px, zero), lo);
    __m128i b = Scale16(_mm_unpackhi_epi8(px, zero), hi);
    return _mm_packus_epi16(a, b);
}

// Source-over of four premultiplied pixels onto four target pixels.
inline __m128i BlendPremultiplied4(__m128i d, __m128i p) {
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(p, 24));
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16)); // the factor in both halves of each pixel
    return _mm_add_epi8(p, Scale4(d, _mm_unpacklo_epi32(inv, inv), _mm_unpackhi_epi32(inv, inv)));
}

// Four texels times a colour (the same for all), then premultiplied.
inline __m128i Modulate4(__m128i s, __m128i colorLo, bool plain) {
    if (!plain) s = Scale4(s, colorLo, colorLo);
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    // The colour channels are multiplied by alpha / 255, alpha by 255 / 255.
    const __m128i rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i lo = _mm_or_si128(_mm_and_si128(_mm_unpacklo_epi32(a, a), rgb), full);
    __m128i hi = _mm_or_si128(_mm_and_si128(_mm_unpackhi_epi32(a, a), rgb), full);
    return Scale4(s, lo, hi);
}
#endif

inline void BlendRowSse2(uint32_t* d, const uint32_t* p, int n, bool mixed) {
    int i = 0;
#if defined(__SSE2__)
    if (!mixed) {
        for (; i + 8 <= n; i += 8) {
            __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 4));
            __m128i t0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), BlendPremultiplied4(t0, s0));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), BlendPremultiplied4(t1, s1));
        }
    }
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (mixed) {
            const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255)));
            if (opaque == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), s);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xFFFF) continue;
        }
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), BlendPremultiplied4(t, s));
    }
#endif
    for (; i < n; ++i) BlendPremultiplied(d[i], p[i]);
}

#if defined(TOCKLARK_AVX2_BLEND)
__attribute__((target("avx2"))) void BlendRowAvx2(uint32_t* d, const uint32_t* p, int n, bool mixed) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(255), half = _mm256_set1_epi16(128);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i a = _mm256_srli_epi32(s, 24);
        if (mixed) {
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, full)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), s);
                continue;
            }
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(s, zero)) == -1) continue;
        }
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i inv = _mm256_sub_epi32(full, a);
        inv = _mm256_or_si256(inv, _mm256_slli_epi32(inv, 16));
        // Per 128-bit half, as the byte unpacking works: pixels 0, 1 and 4, 5
        // go low, 2, 3 and 6, 7 high, and the factors follow them.
        __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi32(inv, inv)), half);
        __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi32(inv, inv)), half);
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_add_epi8(s, _mm256_packus_epi16(lo, hi)));
    }
    BlendRowSse2(d + i, p + i, n - i, mixed);
}
#endif

} // namespace

void ModulateRow(uint32_t* row, int n, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma, bool plain) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i color = _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mb), static_cast<short>(mg),
                                        static_cast<short>(mr), static_cast<short>(ma), static_cast<short>(mb),
                                        static_cast<short>(mg), static_cast<short>(mr));
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), Modulate4(s, color, plain));
    }
#endif
    for (; i < n; ++i) row[i] = plain ? Premultiply(row[i]) : Modulate(row[i], mr, mg, mb, ma);
}

void BlendRow(uint32_t* d, const uint32_t* p, int n, bool mixed) {
#if defined(TOCKLARK_AVX2_BLEND)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        BlendRowAvx2(d, p, n, mixed);
        return;
    }
#endif
    BlendRowSse2(d, p, n, mixed);
}

} // namespace engine::pixel
