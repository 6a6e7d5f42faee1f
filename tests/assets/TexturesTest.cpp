#include "engine/render/Atlases.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"
#include "support/game/MenuTest.h"

namespace Game {
namespace {

/// A phone must hold every texture of a screen at once, and the heaviest screens draw from most atlases.
using TexturesTest = support::MenuTest;

constexpr std::size_t MostBytes = std::size_t{80} << 20;

/// What the textures that the present frame draws from take once decoded.
std::size_t BytesOfFrame() {
    std::set<TextureId> used;
    for (const DrawList::Batch& batch : ComposeFrame().Batches())
        used.insert(batch.texture);
    std::size_t bytes = 0;
    for (const TextureId texture : used) {
        const std::string file = Atlases::Read(Atlases::Current().NameOf(texture), ".texture").value();
        const auto [width, height] = baked::Reader(file).Take<baked::Size>();
        bytes += std::size_t{4} * width * height;
    }
    return bytes;
}

TEST_F(TexturesTest, NoScreenNeedsMoreThanAPhoneHolds) {
    OpenMenu();
    const auto expectLight = [this](std::string_view screen, std::string_view script) {
        Play(script);
        EXPECT_LT(BytesOfFrame(), MostBytes) << screen;
    };
    expectLight("the menu", "wait 1");
    expectLight("the shop", "tap btnShopGold\nwait 1");
    expectLight("the shop's miners", "tap PopupShop/btnMiner\nwait 1");
    expectLight("the market", "tap PopupShop/btnExit\nuntil-gone PopupShop\ntap btnPlay\nuntil SceneMarket\n"
                              "tap SceneMarket/marketItems[0]\nwait 1");
    expectLight("a level", "tap SceneMarket/btnNext\nuntil SceneGame\nwait 2");
    expectLight("the pause", "tap btnPause\nwait 1");
    expectLight("the board", "tap PopupPause/btnNext\nuntil SceneLoading\nwait 2");
}

} // namespace
} // namespace Game
