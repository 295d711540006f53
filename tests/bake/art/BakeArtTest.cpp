/*
 * Bakes small SVG drawings from a temporary asset tree and reads the sprite sheets back texel by
 * texel. A test writes its sources, calls Bake and looks sprites up in the library it gets; the
 * tree stays for the length of the test, so a second Bake meets the results of the first. The
 * checks cover styles and borrowed shapes, padding, enlarged cut-outs, repainting after a change
 * and the messages for mistakes. The packing of sprites into sheets is tested at the end without
 * any files.
 */
#include "bake/art/BakeArt.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "bake/Baker.h"
#include "bake/art/SheetPlan.h"
#include "engine/render/Pixels.h"
#include "engine/render/SpriteLibrary.h"

namespace fs = std::filesystem;

class BakeArtTest : public testing::Test {
protected:
    ~BakeArtTest() override { fs::remove_all(_root); }

    void Write(const std::string& name, const std::string& text) {
        const fs::path file = _root / "assets/art" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Wraps the body in a drawing of 10 by 20. The attributes go on the root element, which is
    // where the baker reads a sprite's pivot, border and same-as settings.
    void Draw(const std::string& name, std::string_view body, std::string_view attributes = "") {
        Write(name + ".svg", fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' {}>\n{}</svg>",
                                         attributes, body));
    }

    // Each call makes a new baker, so a repeated bake can tell what is up to date only from what
    // the folders hold.
    SpriteLibrary Bake() {
        Baker baker(_root / "assets", _root / "data");
        BakeArt(baker);
        return SpriteLibrary(_root / "data");
    }

    // Every texel that filtering can reach, in every copy of the sprite.
    static std::set<uint32_t> ColorsOf(const Sprite& sprite) {
        std::set<uint32_t> colors;
        for (const int density : {1, 2}) {
            const Pixels pixels = Pixels::Load(sprite.sheet->FileAt(density)).value();
            for (int reduction = 0; reduction <= SpriteSheet::MAX_REDUCTION; ++reduction) {
                // Filtering reaches half a texel beyond the sprite's edge, which touches one texel
                // of padding on each side. A sprite from 2 to 12 at density 1 is read from texel 1
                // to texel 12, while its own texels are 2 to 11.
                const Vec2 min = sprite.sheet->Reduced(sprite.position, reduction) * density - Vec2::All(0.5f);
                const Vec2 max = sprite.sheet->Reduced(sprite.position + sprite.size, reduction) * density;
                for (int y = min.y; y < max.y + 0.5f; ++y) {
                    for (int x = min.x; x < max.x + 0.5f; ++x) colors.insert(pixels.At(x, y));
                }
            }
        }
        return colors;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path _root = fs::temp_directory_path() / ("BakeArtTest" + std::to_string(getpid()));
};

TEST_F(BakeArtTest, BorrowedShapesAreStyledAndNeighboursDoNotBleed) {
    Write("style.css", ".red { fill: #FF0000; }");
    Draw("Shared/Parts", "<rect id='a' class='red' width='10' height='20'/>");
    Draw("Kit/Red", "<use id='a' href='Shared/Parts.svg#a'/>", "data-pivot='5 20' data-border='1 2 3 4'");
    Draw("Kit/Blue", "<rect width='10' height='20' fill='#0000FF'/>");
    // The image is drawn at twice its size and shifted so that only its lower right quarter falls
    // inside the drawing.
    Draw("Kit/Zoomed", "<image href='Kit/Red.svg' x='-10' y='-20' width='20' height='40'/>");
    Draw("Kit/Twin", "", "data-same-as='Kit/Blue'");
    Write("Copy/same-as.txt", "Kit\n");

    const SpriteLibrary library = Bake();
    // Four sprites in Kit and the same four again under Copy; the shared parts are material for
    // other drawings and become no sprites.
    ASSERT_EQ(library.InFolder("").size(), 8u);
    EXPECT_FALSE(library.HasAtlas("Shared"));
    // The pivot is written in pixels from the top left but stored as a fraction from the bottom
    // left: 5 of 10 is 0.5, and 20 of 20 down is 0.
    EXPECT_EQ(library.Find("Kit/Red")->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(library.Find("Copy", "Red")->border, (Insets{1, 2, 3, 4}));
    // A single colour proves that neither a blue neighbour nor an empty, transparent texel lies
    // within reach of the filter.
    EXPECT_THAT(ColorsOf(*library.Find("Kit/Red")), testing::ElementsAre(0xFFFF0000));
    EXPECT_THAT(ColorsOf(*library.Find("Kit/Zoomed")), testing::ElementsAre(0xFFFF0000));
    EXPECT_THAT(ColorsOf(*library.Find("Copy/Twin")), testing::ElementsAre(0xFF0000FF));
}

// A single-density frame that enlarges a sprite cuts its texels from the double file of its shared sheet: they must be
// the very texels, padding included, that the whole sheet holds.
TEST_F(BakeArtTest, AnEnlargedSpriteIsCutFromTheDoubleFileWithItsPadding) {
    // The colour changes from column to column, so a cut that is off by a texel sideways shows up
    // as a difference.
    const std::string gradient =
        "<linearGradient id='g'><stop offset='0' stop-color='#F00'/><stop offset='1' "
        "stop-color='#00F'/></linearGradient>";
    Draw("Kit/Fade", gradient + "<rect width='10' height='20' fill='url(#g)'/>");
    Draw("Kit/Solid", "<rect width='10' height='20' fill='#0F0'/>");
    Write("Kit/Wide.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='20'>" + gradient +
                              "<rect width='100' height='20' fill='url(#g)'/></svg>");
    Write("Alone/Big.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='400'><rect width='10' "
          "height='20'/></svg>");

    const SpriteLibrary library = Bake();
    // Big is the only sprite in its folder, and it gets no enlarged part.
    EXPECT_EQ(library.Find("Alone/Big")->enlarged, nullptr);
    const Pixels whole = Pixels::Load(library.Find("Kit/Fade")->sheet->FileAt(2)).value();
    for (const Sprite* sprite : library.InFolder("Kit")) {
        const SpriteSheet& part = *sprite->enlarged;
        EXPECT_EQ(part.path, sprite->sheet->path);
        EXPECT_FALSE(part.hasReductions);
        const Vec2 padding = Vec2::All(SpriteSheet::PADDING);
        const Vec2 from = sprite->position - padding;
        // The padding is cut off at the sheet's left and top edges, where a sprite placed closer
        // than the padding would start below zero.
        const Rect shown{{std::max(from.x, 0.f), std::max(from.y, 0.f)}, sprite->position + sprite->size + padding};
        // The intersection equals the shown area only if the part covers all of it; the part
        // itself may be larger.
        EXPECT_EQ(Rect(part.origin, part.origin + part.size).Intersection(shown), shown) << sprite->name;

        // Origin and size of a part are in single-density units, so both are doubled to find the
        // texels in the double file.
        const Vec2 corner = part.origin * 2;
        const Pixels cut =
            Pixels::Load(part.FileAt(2), {static_cast<int>(corner.x), static_cast<int>(corner.y),
                                          static_cast<int>(part.size.x * 2), static_cast<int>(part.size.y * 2)})
                .value();
        int differing = 0;
        for (int y = 0; y < cut.height; ++y) {
            for (int x = 0; x < cut.width; ++x) differing += cut.At(x, y) != whole.At(x + corner.x, y + corner.y);
        }
        EXPECT_EQ(differing, 0) << sprite->name;

        // As a texture is filled: a few rows at a time.
        std::vector<uint32_t> banded;
        EXPECT_TRUE(Pixels::LoadBands(part.FileAt(2),
                                      {static_cast<int>(corner.x), static_cast<int>(corner.y), cut.width, cut.height},
                                      7, [&](Pixels& band, int firstRow) {
                                          // Bands have to arrive from the top down without gaps:
                                          // the rows before this one must match the texels
                                          // collected so far.
                                          EXPECT_EQ(firstRow * cut.width, static_cast<int>(banded.size()));
                                          banded.insert(banded.end(), band.data.begin(), band.data.end());
                                      }));
        EXPECT_TRUE(banded == cut.data) << sprite->name;
    }
    std::vector<uint32_t> banded;
    EXPECT_TRUE(
        Pixels::LoadBands(library.Find("Kit/Fade")->sheet->FileAt(2), {0, 0, whole.width, whole.height}, 7,
                          [&](Pixels& band, int) { banded.insert(banded.end(), band.data.begin(), band.data.end()); }));
    EXPECT_TRUE(banded == whole.data);
    // Starting at column 1 with the full width reaches one texel past the right edge, and such an
    // area is refused instead of being cut short.
    EXPECT_FALSE(Pixels::Load(library.Find("Kit/Fade")->sheet->FileAt(2), {1, 0, whole.width, 1}));
}

TEST_F(BakeArtTest, OnlySheetsThatDependOnAChangeArePaintedAgain) {
    Draw("Shared/Parts", "<rect id='a' width='10' height='20'/>");
    Draw("Kit/User", "<use href='Shared/Parts.svg#a'/>");
    Draw("Other/Alone", "");
    const fs::path untouched = Bake().Find("Other/Alone")->sheet->FileAt(1);
    // Cut to 16 bytes, the file is marked: painting it again would restore its full size.
    fs::resize_file(untouched, 16);

    // Only the borrowed shape changes. Kit/User has to be repainted although its own drawing is
    // the same as before, while Other/Alone borrows nothing and keeps its damaged file.
    Draw("Shared/Parts", "<rect id='a' width='10' height='20' fill='#00FF00'/>");
    EXPECT_THAT(ColorsOf(*Bake().Find("Kit/User")), testing::ElementsAre(0xFF00FF00));
    EXPECT_EQ(fs::file_size(untouched), 16u);
    EXPECT_FALSE(Pixels::Load(untouched));
}

TEST_F(BakeArtTest, MistakesNameTheirFile) {
    // In order: a tag left open, a missing file, a missing gradient, side borders of 6 + 6 on a
    // width of 10, a pivot with one number, a sprite that is the same as itself, and one that is
    // the same as a missing sprite.
    const std::pair<const char*, const char*> mistakes[] = {
        {"<g>", ""},
        {"<use href='Shared/Gone.svg#a'/>", ""},
        {"<rect fill='url(#gone)'/>", ""},
        {"", "data-border='6 0 6 0'"},
        {"", "data-pivot='1'"},
        {"", "data-same-as='Kit/Bad'"},
        {"", "data-same-as='Kit/Gone'"},
    };
    for (const auto& [body, attributes] : mistakes) {
        // Overwrites the same file each time, so a bake meets one mistake and not those of earlier
        // cases.
        Draw("Kit/Bad", body, attributes);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<BakeError>(testing::StartsWith("assets/art/Kit/Bad.svg:")))
            << body << attributes;
    }
}

TEST(SheetPlanTest, EverySpriteGetsAPlaceOfItsOwnInsideASheet) {
    std::vector<Sprite> sprites{{.name = "A/Backdrop", .size = {1000, 1400}}, {.name = "A/Strip", .size = {1340, 3}}};
    for (int i = 0; i < 300; ++i) {
        // Varied but repeatable sizes, from 1 to 301 wide and 1 to 257 high: number 10 is 70 by
        // 17.
        sprites.push_back({.name = fmt::format("A/{}/{}", i % 3, i), .size = Vec2(1 + i * 37 % 301, 1 + i * 53 % 257)});
    }
    // Counts how often a name was placed, so a sprite that is packed twice fails just as one that
    // is left out.
    std::multiset<std::string> placed;
    for (const SheetPlan& plan : SheetPlan::Pack(sprites)) {
        std::vector<Rect> taken;
        for (const Sprite& sprite : plan.sprites) {
            const Rect rect{sprite.position, sprite.position + sprite.size};
            EXPECT_TRUE((Rect{{}, plan.sheet.size}.Contains(rect.max))) << sprite.name;
            // Positions are relative to a sheet, so a sprite is compared only with those already
            // placed on the same one.
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(rect); }));
            taken.push_back(rect);
            placed.insert(sprite.name);
        }
    }
    for (const Sprite& sprite : sprites) EXPECT_EQ(placed.count(sprite.name), 1u) << sprite.name;
}
