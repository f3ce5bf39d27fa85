// SPDX-License-Identifier: MIT
#pragma once
#include <utility>
#include <vector>

// The storage of the game's catalogs: rows keyed by a small identifier, kept
// in the order in which they were added. Iteration follows that order (the
// lists and the collection book rely on it); a look-up by identifier is a
// direct index. Rows never move once the catalog is built.
template <typename Key, typename Row>
class CatalogMap {
public:
    using Entry = std::pair<Key, Row>;

    // Adds a row at the end. A key that is already present keeps its first
    // row; the catalogs never add a key twice.
    void Add(Key key, Row row) {
        const int k = static_cast<int>(key);
        if (k < 0) return;
        if (k >= static_cast<int>(mIndex.size())) mIndex.resize(k + 1, -1);
        if (mIndex[k] >= 0) return;
        mIndex[k] = static_cast<int>(mEntries.size());
        mEntries.emplace_back(key, std::move(row));
    }

    // The row of the key, or nullptr when there is none.
    const Row* Find(int key) const {
        if (key < 0 || key >= static_cast<int>(mIndex.size())) return nullptr;
        const int i = mIndex[key];
        return i < 0 ? nullptr : &mEntries[i].second;
    }
    bool ContainsKey(int key) const { return Find(key) != nullptr; }

    int Count() const { return static_cast<int>(mEntries.size()); }
    const Entry& At(int position) const { return mEntries[position]; }
    typename std::vector<Entry>::const_iterator begin() const { return mEntries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return mEntries.end(); }

    // Keeps rows at stable addresses while the catalog is filled.
    void Reserve(int n) { mEntries.reserve(n); }

private:
    std::vector<Entry> mEntries;
    std::vector<int> mIndex;
};
