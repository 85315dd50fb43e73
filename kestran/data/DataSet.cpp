/*
 * Keeps copies of the X values and the point-major Y values, with groups_ Y values per point,
 * together with the X order and a sorted list of marked point indices. Create checks and copies
 * the buffers and computes the X order. The range queries scan only finite values. Sorting first
 * builds a permutation of point indices and then hands it to Reorder, which moves X values, Y rows
 * and marks together and recomputes the X order. Mark and Marked use binary search on the sorted
 * index list.
 */
#include "data/DataSet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <numeric>

namespace kestran {

std::unique_ptr<DataSet> DataSet::Create(const double* x, const double* y, int count, int groups) {
    // Non-positive counts or null buffers give null; y must hold count x groups values.
    if (!x || !y || count <= 0 || groups <= 0) {
        return nullptr;
    }
    auto d = std::make_unique<DataSet>();
    const size_t cells = static_cast<size_t>(count) * static_cast<size_t>(groups);
    // The product is taken in size_t, and a size beyond what the vector can address throws before
    // any copy is attempted.
    if (cells > d->y_.max_size()) {
        throw std::bad_alloc();
    }
    d->groups_ = groups;
    d->x_.assign(x, x + count);
    d->y_.assign(y, y + cells);
    d->xOrder_ = OrderOf(d->x_);
    return d;
}

DataSet::Order DataSet::OrderOf(const std::vector<double>& v) {
    // Equal neighbours keep both flags set, so an empty or constant set counts as Ascending. {1,
    // 2, 2, 3} is Ascending and {3, 1, 2} is None. The loop stops once both flags are false, so a
    // non-finite value after that point is not seen.
    bool up = true, down = true;
    for (size_t i = 0; i < v.size() && (up || down); ++i) {
        if (!std::isfinite(v[i])) {
            return Order::None;
        }
        if (i > 0) {
            up = up && v[i - 1] <= v[i];
            down = down && v[i - 1] >= v[i];
        }
    }
    return up ? Order::Ascending : down ? Order::Descending : Order::None;
}

namespace {

bool Range(const std::vector<double>& v, double& min, double& max) {
    // The outputs are written only when a finite value was found.
    bool any = false;
    double lo = 0.0, hi = 0.0;
    for (double d : v) {
        if (!std::isfinite(d)) {
            continue;
        }
        if (!any) {
            lo = hi = d;
            any = true;
        } else {
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
    }
    if (any) {
        min = lo;
        max = hi;
    }
    return any;
}

std::vector<int> SortedOrder(int n, bool ascending, const std::function<double(int)>& key) {
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Finite keys sort before non-finite ones, and non-finite keys compare equal, so the stable
    // sort keeps their order. For example, ascending keys {3, NaN, 1} give {2, 0, 1}.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double ka = key(a), kb = key(b);
        const bool fa = std::isfinite(ka), fb = std::isfinite(kb);
        if (fa != fb) {
            return fa;
        }
        if (!fa) {
            return false;
        }
        return ascending ? ka < kb : ka > kb;
    });
    return order;
}

} // namespace

bool DataSet::XRange(double& min, double& max) const {
    return Range(x_, min, max);
}

bool DataSet::YRange(double& min, double& max) const {
    return Range(y_, min, max);
}

bool DataSet::StackedYRange(int groups, double& min, double& max) const {
    // groups is clamped to 1 through groups_. Every running total after a finite value is kept, so
    // a partial sum can set the range: values 5 and -8 give totals 5 and -3, and with 0 the range
    // is -3 to 5.
    const size_t g = size_t(std::clamp(groups, 1, groups_));
    std::vector<double> totals;
    totals.reserve(x_.size() * g + 1);
    for (size_t i = 0; i < x_.size(); ++i) {
        double total = 0.0;
        for (size_t k = 0; k < g; ++k) {
            const double v = y_[i * size_t(groups_) + k];
            if (std::isfinite(v)) { // a value that cannot be drawn adds nothing to its stack
                total += v;
                totals.push_back(total);
            }
        }
    }
    if (totals.empty()) {
        return false;
    }
    // The zero is added only when some total exists, and reserve left room for it.
    totals.push_back(0.0); // where every stack starts
    return Range(totals, min, max);
}

void DataSet::Reorder(const std::vector<int>& order) {
    // order must be a permutation of the point indices: new position i takes old point order[i].
    std::vector<double> x(x_.size()), y(y_.size());
    const size_t g = size_t(groups_);
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t from = size_t(order[i]);
        x[i] = x_[from];
        std::copy_n(y_.begin() + ptrdiff_t(from * g), g, y.begin() + ptrdiff_t(i * g));
    }
    x_.swap(x);
    y_.swap(y);
    xOrder_ = OrderOf(x_);
    std::vector<int> marked;
    for (size_t i = 0; i < order.size(); ++i) {
        // Marked reads the old marks before the swap below. Since i only grows, the new list stays
        // sorted.
        if (Marked(order[i])) { // marks travel with their points
            marked.push_back(int(i));
        }
    }
    marked_.swap(marked);
}

void DataSet::SortX(bool ascending) {
    Reorder(SortedOrder(Count(), ascending, [this](int i) { return X(i); }));
}

void DataSet::SortY(bool ascending) {
    Reorder(SortedOrder(Count(), ascending, [this](int i) { return Y(i, 0); }));
}

bool DataSet::Mark(int index, bool state) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    // Marking a point twice, or clearing an unmarked one, changes nothing and still returns true.
    auto it = std::lower_bound(marked_.begin(), marked_.end(), index);
    const bool present = it != marked_.end() && *it == index;
    if (state && !present) {
        marked_.insert(it, index);
    } else if (!state && present) {
        marked_.erase(it);
    }
    return true;
}

bool DataSet::Marked(int index) const {
    return std::binary_search(marked_.begin(), marked_.end(), index);
}

} // namespace kestran
