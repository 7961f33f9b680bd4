// SPDX-License-Identifier: MIT
#include "model/backbone/fit.h"

#include "model/backbone/backbone.h"
#include "model/concrete/sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace orlith {

namespace {

using Real = long double;

constexpr int kVertices = kSamples + 1;  // the origin, then the samples
constexpr Real kNone = std::numeric_limits<Real>::infinity();
// How far above the best break point the lower end of an interval may lie for
// the search to look for a dip inside it.
constexpr Real kDipMargin = 0.05L;

// The curve as a polyline, with the integrals of c, of strain times c and of
// c squared from the origin to each vertex, so that the integral of any
// backbone segment against it is a closed form.
struct Polyline {
    std::array<Real, kVertices> e{}, s{};  // strain and stress of vertex k
    std::array<Real, kSamples> slope{};    // of segment k, vertex k to k + 1
    std::array<Real, kVertices> f0{}, f1{}, f2{};
    int peak = 0;  // vertex of the largest stress
};

// A point on the curve and the three integrals from the origin to it.
struct OnCurve {
    Real x = 0, c = 0, f0 = 0, f1 = 0, f2 = 0;
};

// The point at strain x of segment k (vertex k to k + 1).
OnCurve at(const Polyline& p, Real x, int k) {
    const Real d = x - p.e[k], a = p.s[k], m = p.slope[k], from = p.e[k];
    const Real g0 = a * d + m * d * d / 2;
    OnCurve q;
    q.x = x;
    q.c = a + m * d;
    q.f0 = p.f0[k] + g0;
    q.f1 = p.f1[k] + (from * g0 + a * d * d / 2 + m * d * d * d / 3);
    q.f2 = p.f2[k] + (a * a * d + a * m * d * d + m * m * d * d * d / 3);
    return q;
}

OnCurve vertex(const Polyline& p, int k) {
    return {p.e[k], p.s[k], p.f0[k], p.f1[k], p.f2[k]};
}

// The integral from a to b of (line - curve)^2, the line going from value
// la at a.x to lb at b.x.
Real piece(const OnCurve& a, const OnCurve& b, Real la, Real lb) {
    const Real w = b.x - a.x;
    if (!(w > 0)) return 0;
    const Real g0 = b.f0 - a.f0;
    const Real g1 = (b.f1 - a.f1) - a.x * g0;  // integral of (strain - a.x) c
    const Real g2 = b.f2 - a.f2;
    return w * (la * la + la * lb + lb * lb) / 3 - 2 * (la * g0 + (lb - la) / w * g1) + g2;
}

[[noreturn]] void cannotfit(Side side, const char* reason) {
    throw FitError(std::string("Cannot fit the ") + sidename(side) + " backbone: " + reason);
}

Polyline polyline(const Samples& strains, const Samples& stresses, Side side) {
    Polyline p;
    for (int i = 0; i < kSamples; ++i) {
        if (!std::isfinite(strains[i]) || !std::isfinite(stresses[i]))
            cannotfit(side, "a sample of the curve is not a finite number");
        p.e[i + 1] = strains[i];
        p.s[i + 1] = stresses[i];
    }
    for (int k = 0; k < kSamples; ++k)
        if (!(p.e[k] < p.e[k + 1])) cannotfit(side, "the strains do not increase strictly from 0");
    p.peak = static_cast<int>(std::max_element(p.s.begin() + 1, p.s.end()) - p.s.begin());
    if (p.s[p.peak] == 0) cannotfit(side, "the peak stress is zero");
    for (int k = 0; k < p.peak; ++k)
        if (!(p.s[k] < p.s[k + 1]))
            cannotfit(side, "the stresses do not rise strictly from 0 to the peak");
    for (int k = p.peak; k < kSamples; ++k)
        if (p.s[k + 1] > p.s[k]) cannotfit(side, "the stress rises again after the peak");
    // L and R belong on a falling branch; a curve that ends at its peak (or
    // stays there) has none, and its "backbone" would be a plateau at the
    // last sample.
    if (!(p.s[kSamples] < p.s[p.peak])) cannotfit(side, "the curve does not fall after its peak");
    for (int k = 0; k < kSamples; ++k) {
        p.slope[k] = (p.s[k + 1] - p.s[k]) / (p.e[k + 1] - p.e[k]);
        const OnCurve next = at(p, p.e[k + 1], k);
        p.f0[k + 1] = next.f0;
        p.f1[k + 1] = next.f1;
        p.f2[k + 1] = next.f2;
    }
    return p;
}

struct Minimum {
    Real x = 0, f = kNone;
};

// The least value of f on the open interval (a, b), by Brent's method:
// parabolic steps where they help, golden sections where they do not.
template <typename F>
Minimum brent(const F& f, Real a, Real b) {
    const Real golden = (3 - std::sqrt(5.0L)) / 2;
    // Steps of a part in 10^7 of the interval: J is quadratic about an
    // interior minimum, so its value is then closer than a part in 10^12.
    const Real relative = 0;
    const Real absolute = (b - a) * 1e-7L;
    Real x = a + golden * (b - a), w = x, v = x;
    Real fx = f(x), fw = fx, fv = fx;
    Real d = 0, e = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const Real middle = (a + b) / 2;
        const Real tol = relative * std::fabs(x) + absolute, tol2 = 2 * tol;
        if (std::fabs(x - middle) <= tol2 - (b - a) / 2) break;
        bool parabolic = false;
        if (std::fabs(e) > tol) {
            Real r = (x - w) * (fx - fv);
            Real q = (x - v) * (fx - fw);
            Real p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) p = -p;
            q = std::fabs(q);
            r = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * r / 2) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const Real u = x + d;
                if (u - a < tol2 || b - u < tol2) d = x < middle ? tol : -tol;
                parabolic = true;
            }
        }
        if (!parabolic) {
            e = (x < middle ? b : a) - x;
            d = golden * e;
        }
        const Real u = x + (std::fabs(d) >= tol ? d : (d > 0 ? tol : -tol));
        const Real fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w, fv = fw, w = x, fw = fx, x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw, w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return {x, fx};
}

// A place on the curve: its strain and the segment it lies on.
struct Place {
    Real x = 0;
    int segment = 0;
};

struct Best {
    Place place;
    Real f = kNone;
};

// The least value of g(place on the curve) over the places between the given
// break points (in increasing order; g is smooth between neighbours): every
// break point is tried (but those marked open, which stand only as interval
// ends), and Brent's method runs on every interval into which g descends from
// both of its ends, as it does around a minimum inside. Looking only beside
// the best break points would miss a dip next to a break point that is not
// itself a local minimum (as beside a kink of g just short of a lower
// neighbour).
// A break point whose lower bound already reaches the best value so far is
// not evaluated; an interval beside it, or beside an open end, is looked into
// from its other end only.
template <typename G, typename Bound>
Best leastalong(const std::vector<Place>& breaks, const std::vector<bool>& open, const G& g,
                const Bound& bound) {
    const std::size_t n = breaks.size();
    std::vector<Real> values(n, kNone);
    std::vector<bool> known(n, false);
    Best best;
    for (std::size_t i = 0; i < n; ++i) {
        if (open[i]) continue;
        if (bound(breaks[i]) >= best.f) continue;
        values[i] = g(breaks[i]);
        known[i] = true;
        if (values[i] < best.f) best = {breaks[i], values[i]};
    }
    // A dip inside an interval starts from a break point near the best: an
    // interval whose ends both lie well above it is not looked into (one
    // passed over by its bound counts as above it).
    const Real ceiling = best.f * (1 + kDipMargin);
    for (std::size_t from = 0; from + 1 < n; ++from) {
        const Place low = breaks[from], high = breaks[from + 1];
        if (!(high.x > low.x)) continue;
        const auto close = [&](std::size_t i) {
            return open[i] ? true : known[i] && values[i] <= ceiling;
        };
        if (!close(from) && !close(from + 1)) continue;
        const int segment = low.segment;
        const auto f = [&](Real x) { return g(Place{x, segment}); };
        // Whether g descends into the interval from each end: a step of a
        // part in 10^6 of it in from the end.
        const Real step = (high.x - low.x) * 1e-6L;
        bool descends = true;
        for (const bool left : {true, false}) {
            const std::size_t end = left ? from : from + 1;
            if (!known[end]) continue;
            const Real inside = left ? low.x + step : high.x - step;
            const Real nearvalue = f(inside);
            if (nearvalue < best.f) best = {{inside, segment}, nearvalue};
            if (!(nearvalue < values[end])) {
                descends = false;
                break;
            }
        }
        if (!descends) continue;
        const Minimum m = brent(f, low.x, high.x);
        if (m.f < best.f) best = {{m.x, segment}, m.f};
    }
    return best;
}

template <typename G>
Best leastalong(const std::vector<Place>& breaks, const std::vector<bool>& open, const G& g) {
    return leastalong(breaks, open, g, [](Place) { return Real(0); });
}

// The segment of the rising branch on which the stress s lies.
int risingsegment(const Polyline& p, Real s) {
    const auto above = std::upper_bound(p.s.begin(), p.s.begin() + p.peak + 1, s);
    return std::clamp(static_cast<int>(above - p.s.begin()) - 1, 0, p.peak - 1);
}

// The segment on which the strain x lies (the earlier one at a vertex).
int segmentat(const Polyline& p, Real x) {
    const auto above = std::lower_bound(p.e.begin(), p.e.end(), x);
    return std::clamp(static_cast<int>(above - p.e.begin()) - 1, 0, kSamples - 1);
}

// The best backbone for L at the place t of the falling branch.
struct Choice {
    Place y, l, r;
    Real u = 0, s = 0;
    Real f = kNone;
};

// U for L at the place t: on the rising branch at L's stress.
struct Plateau {
    OnCurve l, u;
    int segment = 0;  // of u
    Real s = 0;       // the plateau's stress
};

Plateau plateaufor(const Polyline& p, Place t) {
    Plateau plateau;
    plateau.l = at(p, t.x, t.segment);
    plateau.s = plateau.l.c;
    if (!(plateau.s > 0)) return plateau;
    plateau.segment = risingsegment(p, plateau.s);
    const int j = plateau.segment;
    plateau.u = at(p, std::min(p.e[j] + (plateau.s - p.s[j]) / p.slope[j], p.e[j + 1]), j);
    return plateau;
}

Choice bestfor(const Polyline& p, Place t, Real modulus) {
    Choice choice;
    const Plateau plateau = plateaufor(p, t);
    const OnCurve& l = plateau.l;
    const Real s = plateau.s;
    if (!(s > 0)) return choice;  // U would be at the origin, with no room for Y
    const int j = plateau.segment;
    const OnCurve& uu = plateau.u;
    const Real u = uu.x;
    const OnCurve origin = vertex(p, 0), x = vertex(p, kSamples);

    // Y on (0, u]: the rising vertices below u, and u itself. With a modulus,
    // Y lies on the line of that slope, at most at U's stress and strain; J
    // is smooth in Y's strain between the curve's vertices as before.
    const Real ymax = modulus > 0 ? std::min(u, s / modulus) : u;
    const auto yline = [&](const OnCurve& q) { return modulus > 0 ? modulus * q.x : q.c; };
    std::vector<Place> breaks = {{0, 0}};
    std::vector<bool> open = {true};
    for (int k = 1; k <= j && p.e[k] < ymax; ++k) {
        breaks.push_back({p.e[k], k});
        open.push_back(false);
    }
    if (ymax > breaks.back().x) {
        breaks.push_back({ymax, ymax < u ? segmentat(p, ymax) : j});
        open.push_back(false);
    }
    const Best y = leastalong(breaks, open, [&](Place place) {
        const OnCurve q = at(p, place.x, place.segment);
        const Real ys = yline(q);
        return piece(origin, q, 0, ys) + piece(q, uu, ys, s);
    });

    // R on [t, last strain]: t, the falling vertices after it, the last one.
    breaks = {t};
    open = {false};
    for (int k = t.segment + 1; k <= kSamples; ++k) {
        if (p.e[k] <= t.x) continue;
        breaks.push_back({p.e[k], std::min(k, kSamples - 1)});
        open.push_back(false);
    }
    const Best r = leastalong(breaks, open, [&](Place place) {
        const OnCurve q = at(p, place.x, place.segment);
        return piece(l, q, s, q.c) + piece(q, x, q.c, q.c);
    });

    choice.y = y.place;
    choice.l = t;
    choice.r = r.place;
    choice.u = u;
    choice.s = s;
    choice.f = y.f + piece(uu, l, s, s) + r.f;
    return choice;
}

// Where L may lie: the falling branch from the peak to the last sample, or to
// where the stress reaches zero, with break points wherever the place of U or
// the segment of L changes.
std::pair<std::vector<Place>, std::vector<bool>> fallingbreaks(const Polyline& p) {
    std::vector<Place> breaks;
    int end = kSamples;
    Real endx = p.e[kSamples];
    bool endopen = false;
    for (int k = p.peak; k < kSamples; ++k)
        if (p.s[k + 1] <= 0) {  // the stress reaches zero on segment k
            end = k;
            endx = p.e[k] + (0 - p.s[k]) / p.slope[k];
            endopen = true;
            break;
        }
    for (int k = p.peak; k <= end && k < kSamples; ++k) breaks.push_back({p.e[k], k});
    // Where L's stress equals that of a rising vertex, U passes that vertex.
    for (int j = 1; j < p.peak; ++j)
        for (int k = p.peak; k < end || (k == end && endopen); ++k)
            if (p.s[k] >= p.s[j] && p.s[j] > p.s[k + 1]) {
                breaks.push_back({p.e[k] + (p.s[j] - p.s[k]) / p.slope[k], k});
                break;
            }
    std::sort(breaks.begin(), breaks.end(),
              [](const Place& a, const Place& b) { return a.x < b.x; });
    if (!endopen || endx > breaks.back().x) breaks.push_back({endx, endopen ? end : kSamples - 1});
    std::vector<bool> open(breaks.size(), false);
    open.back() = endopen;
    return {breaks, open};
}

}  // namespace

Fit fitbackbone(const Samples& strains, const Samples& stresses, Side side, long double ymodulus) {
    if (!(ymodulus >= 0) || !std::isfinite(ymodulus))
        throw std::invalid_argument("the modulus of Y's line must be a finite number >= 0");
    const Polyline p = polyline(strains, stresses, side);
    const auto [breaks, open] = fallingbreaks(p);
    Choice best;
    leastalong(
        breaks, open,
        [&](Place t) {
            const Choice c = bestfor(p, t, ymodulus);
            if (c.f < best.f) best = c;
            return c.f;
        },
        [&](Place t) {
            // The plateau's share alone: Y's and R's parts add to it.
            const Plateau plateau = plateaufor(p, t);
            return plateau.s > 0 ? piece(plateau.u, plateau.l, plateau.s, plateau.s) : kNone;
        });
    if (!(best.f < kNone)) cannotfit(side, "no backbone fits it");

    Fit fit;
    OnCurve y = at(p, best.y.x, best.y.segment);
    if (ymodulus > 0) y.c = ymodulus * y.x;
    const OnCurve r = at(p, best.r.x, best.r.segment);
    const double plateau = static_cast<double>(best.s);
    const double fall = static_cast<double>(r.c);
    fit.points = {{{static_cast<double>(y.x), static_cast<double>(y.c)},
                   {static_cast<double>(best.u), plateau},
                   {static_cast<double>(best.l.x), plateau},
                   {static_cast<double>(r.x), fall},
                   {strains[kSamples - 1], fall}}};
    fit.misfit = backbonemisfit(strains, stresses, fit.points);
    return fit;
}

void fitbothsides(Model& model, const FitOptions& options) {
    if (options.matchec && !(model.ec > 0))
        throw FitError("Cannot match Ec: the curves were computed without an elastic modulus");
    const long double modulus = options.matchec ? static_cast<long double>(model.ec) : 0;
    const Fit compression =
        fitbackbone(model.comstrain, model.comstress, Side::Compression, modulus);
    const Fit tension = fitbackbone(model.tenstrain, model.tenstress, Side::Tension, modulus);
    model.compoint = compression.points;
    model.tenpoint = tension.points;
    markbackbone(model);
}

long double backbonemisfit(const Samples& strains, const Samples& stresses,
                           const Backbone& backbone) {
    // Both lines are piecewise linear; between the union of their vertices
    // the difference is linear and its square integrates exactly.
    std::vector<std::pair<Real, Real>> curve = {{0, 0}}, line = {{0, 0}};
    for (int i = 0; i < kSamples; ++i) curve.emplace_back(strains[i], stresses[i]);
    for (const StrainStress& point : backbone) line.emplace_back(point.strain, point.stress);
    for (std::size_t i = 1; i < curve.size(); ++i)
        if (!(curve[i].first > curve[i - 1].first))
            throw std::invalid_argument("the curve's strains must increase");
    for (std::size_t i = 1; i < line.size(); ++i)
        if (!(line[i].first >= line[i - 1].first))
            throw std::invalid_argument("the backbone's strains must not decrease");
    if (line.back().first != curve.back().first)
        throw std::invalid_argument("the backbone must end at the curve's last strain");
    // The value of a polyline at x, from its segment (index of its start).
    const auto value = [](const std::vector<std::pair<Real, Real>>& l, std::size_t k, Real x) {
        const auto& [x0, y0] = l[k];
        const auto& [x1, y1] = l[k + 1];
        return x1 > x0 ? y0 + (y1 - y0) * ((x - x0) / (x1 - x0)) : y1;
    };
    Real total = 0;
    std::size_t kc = 0, kl = 0;
    Real from = 0;
    while (kc + 1 < curve.size()) {
        while (kl + 1 < line.size() && line[kl + 1].first <= from) ++kl;
        const Real to = kl + 1 < line.size() ? std::min(curve[kc + 1].first, line[kl + 1].first)
                                             : curve[kc + 1].first;
        if (to > from) {
            const Real d0 =
                value(line, std::min(kl, line.size() - 2), from) - value(curve, kc, from);
            const Real d1 = value(line, std::min(kl, line.size() - 2), to) - value(curve, kc, to);
            total += (to - from) * (d0 * d0 + d0 * d1 + d1 * d1) / 3;
        }
        from = to;
        if (to >= curve[kc + 1].first) ++kc;
    }
    return total;
}

}  // namespace orlith
