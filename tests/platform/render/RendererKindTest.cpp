/*
 * Pins down the choice between software and accelerated rendering as a table of graphics facts,
 * and the exact names by which the command line picks one.
 */
#include "platform/render/RendererKind.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RendererKind, AcceleratedOnlyWhereGlWouldRunOnTheGpu) {
    struct Case {
        const char* name;
        // Filled by position: going by the case names, software GL forced, a GPU present, an X
        // display, direct rendering. The last matters only under X.
        GraphicsFacts facts;
        RendererKind kind;
    };
    const Case cases[] = {
        {"no GPU at all", {false, false, false, false}, RendererKind::Software},
        {"no GPU under a virtual X server", {false, false, true, false}, RendererKind::Software},
        {"a GPU behind an X server without direct rendering", {false, true, true, false}, RendererKind::Software},
        {"a GPU and direct rendering", {false, true, true, true}, RendererKind::Accelerated},
        {"a GPU and a display that is not X", {false, true, false, false}, RendererKind::Accelerated},
        {"software GL forced on a GPU", {true, true, true, true}, RendererKind::Software},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseRendererKind(c.facts), c.kind) << c.name;
}

TEST(RendererKind, CommandLineNames) {
    EXPECT_EQ(ParseRendererKind("software"), RendererKind::Software);
    EXPECT_EQ(ParseRendererKind("accelerated"), RendererKind::Accelerated);
    // Matching is exact: case, a trailing space and the empty string all count.
    for (const char* wrong : {"", "Software", "gl", "accelerated "}) EXPECT_FALSE(ParseRendererKind(wrong)) << wrong;
}
