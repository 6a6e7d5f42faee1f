/*
 * Holds the basic builders on which the rest of the kit rests. They all go through `AddBox`, which
 * turns a `Spot` into a placed rectangle, and then add a picture, a label or a layout to it.
 * `AddPicture` and the text builders first fill in a natural size where the spot has none. A
 * caption is a box with an icon, a label and a `CaptionLayout` that centres the two as one group;
 * `IconOf` relies on the order of those children.
 */
#include "content/kit/Widgets.h"

#include "Game/Manager/MultipleLanguages.h"
#include "content/kit/Life.h"

namespace content {
namespace {

/// Centres an icon and a label together, by the width that the text really takes.
class CaptionLayout final : public Layout {
public:
    CaptionLayout(GameObject& icon, Label& label) : _icon(icon), _label(label) {}

    // The offsets centre the group as a whole. In a box of 200 x 40 with a text 60 wide, the icon
    // takes 40 and the gap 5: the icon's centre goes to -32.5 and the text's to 22.5, so the group
    // runs from -52.5 to 52.5.
    void Arrange() override {
        const Vec2 box = RectTransform::Of(Object()).Size();
        // A hidden icon counts as 0 wide, which also removes the gap and puts the text in the very
        // middle.
        const float icon = _icon->IsActive() ? box.y : 0;
        const float gap = icon > 0 && !_label->Text().empty() ? icon / 8 : 0;
        // A long text gets just the room that is left, 155 in a box of 200 x 40 with an icon, and
        // the label shrinks to fit it.
        const float text = std::min(TextWidth(), box.x - icon - gap);
        RectTransform::Of(*_icon).Place(Anchor::Center, {-(gap + text) / 2, 0}, {box.y, box.y});
        RectTransform::Of(_label->Object()).Place(Anchor::Center, {(icon + gap) / 2, 0}, {text, box.y});
    }

private:
    // Measuring is repeated only when the text differs from the last one measured. Rounding up and
    // adding 1 gives the text at least one unit to spare, so that it does not shrink for want of a
    // fraction: 57.3 becomes 59.
    float TextWidth() {
        if (_measured != _label->Text()) {
            _measured = _label->Text();
            _width =
                _measured.empty() ? 0 : std::ceil(TextLayout::Measure(_measured, _label->style, 0).x) + 1;
        }
        return _width;
    }

    Ref<GameObject> _icon;
    Ref<Label> _label;
    std::string _measured;
    float _width = 0;
};

template <class Arranger, class... Args>
GameObject& Arranged(GameObject& box, Args... args) {
    box.Add<Arranger>(args...);
    return box;
}

} // namespace

// A margin wins over the rest of the spot: `at`, `size` and `anchor` are then ignored.
GameObject& AddBox(GameObject& parent, std::string name, Spot spot) {
    GameObject& box = parent.AddChild(std::move(name));
    if (spot.margin)
        RectTransform::Of(box).Stretch(*spot.margin);
    else
        RectTransform::Of(box).Place(spot.anchor, spot.at, spot.size);
    return box;
}

// The sprite is loaded first because its size is the natural size. `OrSized` uses that only if
// both sides of the spot's size are 0.
Image& AddPicture(GameObject& parent, std::string name, std::string_view sprite, Spot spot) {
    const Sprite shown(sprite);
    return AddBox(parent, std::move(name), spot.OrSized(shown.Size())).Add<Image>(shown);
}

Image& AddTint(GameObject& parent, std::string name, Color color, Spot spot) {
    Image& tint = AddPicture(parent, std::move(name), "ui/kit/white", spot);
    tint.fit = ImageFit::Stretch;
    tint.color = color;
    return tint;
}

// The label is created empty. A language key goes to a `MultipleLanguages` component on the same
// object, while a plain string is set directly. Without a size, a font of 30 gives a box of 400 x
// 45.
Label& AddLabel(GameObject& parent, std::string name, const Words& words, Spot spot, Font font) {
    GameObject& box = AddBox(parent, std::move(name), spot.OrSized({400, font.style.size * 1.5f}));
    Label& label = box.Add<Label>("", font.style);
    label.color = font.color;
    if (const auto* code = std::get_if<MulTextCode>(&words))
        box.Add<MultipleLanguages>(*code);
    else
        label.SetText(std::get<std::string>(words));
    return label;
}

// The icon must stay child 0 and the label child 1, since `IconOf` and `LabelOf` look for them
// there. The icon object is made even when the caption has none, and is switched off, so that a
// caller can give it a sprite and show it later.
Label& AddCaption(GameObject& parent, std::string name, const Caption& caption, Spot spot, Font font) {
    GameObject& box = AddBox(parent, "caption", spot.OrSized({400, font.style.size * 1.5f}));
    GameObject& icon = AddBox(box, "icon", {});
    icon.Add<Image>(caption.icon.empty() ? Sprite() : Sprite(caption.icon), ImageFit::Contain);
    icon.SetActive(!caption.icon.empty());
    Label& label = AddLabel(box, std::move(name), caption.words.value_or(""), {}, font);
    box.Add<CaptionLayout>(icon, label);
    return label;
}

// Goes up from the label to the caption's box and takes its first child, so the label must come
// from `AddCaption` or a builder that uses it.
Image& IconOf(const Label& label) {
    return *label.Object().Parent()->Child(0).Get<Image>();
}

// At 150 x 44 the margins leave 130 x 36, which makes the icon 36 high. The amount reads "0" until
// the caller sets it.
Label& AddPriceTag(GameObject& parent, std::string name, std::string_view icon, Spot spot) {
    GameObject& well = AddPicture(parent, "priceTag", "ui/kit/well", spot.OrSized({150, 44})).Object();
    return AddCaption(well, std::move(name), {"0", icon}, Fill({10, 4, 10, 4}), Font::Money.Sized(26));
}

GameObject& AddBadge(GameObject& parent, std::string name) {
    return Pulse(
        AddPicture(parent, std::move(name), "ui/kit/badge", {{-8, -8}, {}, Anchor::TopRight}).Object(), 1.2f);
}

// The label is a child of the star, so the words rock with it.
Label& AddSticker(GameObject& parent, const Words& words) {
    GameObject& star =
        AddPicture(parent, "sticker", "ui/kit/sale", {{-12, -8}, {}, Anchor::TopRight}).Object();
    return AddLabel(Sway(star, 8), "txtSticker", words, Fill({9, 9, 9, 9}), Font::Light.Sized(24));
}

GameObject& AddRow(GameObject& parent, std::string name, Spot spot, float gap) {
    return Arranged<LineLayout>(AddBox(parent, std::move(name), spot), Axis::Horizontal, gap);
}

GameObject& AddColumn(GameObject& parent, std::string name, Spot spot, float gap) {
    return Arranged<LineLayout>(AddBox(parent, std::move(name), spot), Axis::Vertical, gap);
}

GameObject& AddGrid(GameObject& parent, std::string name, Spot spot, Vec2 cell, Vec2 gap) {
    return Arranged<GridLayout>(AddBox(parent, std::move(name), spot), cell, gap);
}

// The padding repeats the row gap above the first row and below the last. The thumb belongs to the
// view and not to its content, so it does not scroll away with the cards. Its centre is 5 from the
// right edge and it is 10 wide, so it lies flush with that edge.
ScrollView& AddScrollList(GameObject& parent, std::string name, Spot spot, Vec2 cell, Vec2 gap) {
    ScrollView& view = ScrollView::AddTo(AddBox(parent, std::move(name), spot));
    GridLayout& grid = view.content->Object().Add<GridLayout>(cell, gap);
    grid.fitsContent = true;
    grid.padding = {0, gap.y, 0, gap.y};
    view.thumb = RectTransform::Of(
        AddPicture(view.Object(), "thumb", "ui/kit/scroll-thumb", {{-5, 0}, {10, 48}, Anchor::TopRight})
            .Object());
    return view;
}

} // namespace content
