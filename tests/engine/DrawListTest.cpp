// SPDX-License-Identifier: MIT
// Batching of a frame's quads: neighbours of one picture share a draw call,
// and nothing is merged past a quad of another picture or a clip change.
#include "engine/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::DrawList;
using engine::PixelRect;
using engine::RasterQuad;

namespace {
// The batches as (picture, count) pairs.
std::vector<std::pair<int, size_t>> Shape(const DrawList& l) {
    std::vector<std::pair<int, size_t>> s;
    for (const auto& b : l.Batches()) s.push_back({b.texture, b.count});
    return s;
}

RasterQuad Tagged(int tag) {
    RasterQuad q;
    q.src = {tag, 0, 1, 1};
    return q;
}
} // namespace

TEST(DrawList, ConsecutiveQuadsOfOnePictureMergeAndOrderIsKept) {
    struct Case {
        const char* name;
        std::vector<int> pictures;
        std::vector<std::pair<int, size_t>> batches;
    } cases[] = {
        {"one sheet", {3, 3, 3, 3}, {{3, 4}}},
        {"two runs", {3, 3, 5, 5, 5}, {{3, 2}, {5, 3}}},
        {"another sheet in between splits", {3, 5, 3}, {{3, 1}, {5, 1}, {3, 1}}},
        {"alternating never merges", {1, 2, 1, 2}, {{1, 1}, {2, 1}, {1, 1}, {2, 1}}},
        {"empty", {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawList l;
        for (size_t i = 0; i < k.pictures.size(); ++i) l.Add(k.pictures[i], Tagged(static_cast<int>(i)));
        EXPECT_EQ(Shape(l), k.batches);
        // The quads stay in the order they came, batch after batch.
        ASSERT_EQ(l.Quads().size(), k.pictures.size());
        size_t next = 0;
        for (const auto& b : l.Batches()) {
            EXPECT_EQ(b.first, next);
            for (size_t i = b.first; i < b.first + b.count; ++i) {
                EXPECT_EQ(l.Quads()[i].src.x, static_cast<int>(i));
                EXPECT_EQ(k.pictures[i], b.texture);
            }
            next += b.count;
        }
    }
}

TEST(DrawList, AClipChangeStartsANewBatchEvenForTheSamePicture) {
    DrawList l;
    PixelRect view{0, 0, 100, 100}, list{10, 10, 20, 20};
    l.SetClip(&view);
    l.Add(7, Tagged(0));
    l.SetClip(&list);
    l.Add(7, Tagged(1));
    l.Add(7, Tagged(2));
    l.SetClip(&view);
    l.Add(7, Tagged(3));
    l.SetClip(nullptr);
    l.Add(7, Tagged(4));
    ASSERT_EQ(Shape(l), (std::vector<std::pair<int, size_t>>{{7, 1}, {7, 2}, {7, 1}, {7, 1}}));
    EXPECT_EQ(l.Batches()[1].clip, list);
    EXPECT_TRUE(l.Batches()[2].clipped);
    EXPECT_FALSE(l.Batches()[3].clipped);
    // Setting the same clip again keeps the batch going.
    DrawList same;
    same.SetClip(&view);
    same.Add(1, Tagged(0));
    PixelRect copy = view;
    same.SetClip(&copy);
    same.Add(1, Tagged(1));
    EXPECT_EQ(Shape(same), (std::vector<std::pair<int, size_t>>{{1, 2}}));
    same.Clear();
    EXPECT_TRUE(same.Batches().empty());
    EXPECT_TRUE(same.Quads().empty());
    EXPECT_FALSE(same.IsClipped());
}
