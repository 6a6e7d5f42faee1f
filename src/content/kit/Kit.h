#pragma once

// The interface kit, from which every screen and popup is put together.
//
//     GameObject& panel = AddPopupFrame(popup, {500, 480}, MulTextCode::daily_reward_title);
//     AddRays(panel, {{0, 60}, {300, 300}});
//     AddPicture(panel, "gift", "ui/icons/gift", {{0, 60}, {140, 140}});
//     popup.txtAmount = AddLabel(panel, "txtAmount", "+15", {{0, -50}, {300, 60}}, Font::Money.Sized(52));
//     AddButton(panel, "btnClaim", Hue::Green, {MulTextCode::accept}, {{0, -150}})
//         .onClick.Connect(popup, &PopupHourlyGift::OnBtnClaimPressed);
//
// `AddX(parent, name, what, where, how)` makes a child and returns the part that its caller wires up.
// Later children are drawn over earlier ones. A widget is named after the field that holds it.
#include "content/kit/Buttons.h"
#include "content/kit/Frames.h"
#include "content/kit/Life.h"
#include "content/kit/Look.h"
#include "content/kit/Widgets.h"
