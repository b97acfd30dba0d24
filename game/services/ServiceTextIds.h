// The text-table ids of what the services show the player.
#pragma once

namespace Quindle::ServiceTextIds
{

// Named by the game's design.
inline constexpr int RateFirstQuestion = 9;
// ServiceText turns these numbers into table keys, 12 becoming "12", so changing one changes which
// text is shown.
inline constexpr int RateThanks = 12;
// Needs ServiceText::Format with the name as its argument.
inline constexpr int RateAgainQuestion = 13; // "{0}": the game's name
inline constexpr int NoAdvertLoaded = 142;
inline constexpr int Free = 153;
inline constexpr int PurchaseDone = 186;
inline constexpr int PurchaseFailed = 187;
inline constexpr int NoServerTime = 226;
inline constexpr int NotEnoughCash = 228;
inline constexpr int AdvertFailed = 271;
inline constexpr int NotEnoughDiamonds = 282;
inline constexpr int ComingSoon = 53002; // the main form's "Coming soon"
// The list is not in numeric order, so search all of it before taking a number; the compiler
// accepts two names with the same value.
inline constexpr int NotEnoughTickets = 302;

// The services' own.
inline constexpr int FreeReward = 52010;
inline constexpr int WatchForReward = 52011;
inline constexpr int Watch = 52012;
inline constexpr int AdStartsIn = 52013;
inline constexpr int AdPlaysNext = 52014;
inline constexpr int Continue = 52015;
inline constexpr int RemoveAds = 52016;
inline constexpr int AdBreak = 52017;
inline constexpr int AdBreakAbout = 52018;
inline constexpr int WatchAndGet = 52019; // "{0}": the diamonds
inline constexpr int RateUs = 52020;
inline constexpr int RateHelps = 52021;
inline constexpr int Later = 52022;
inline constexpr int Submit = 52023;
inline constexpr int Shop = 52024;
inline constexpr int SpecialOffers = 52025;
inline constexpr int Diamonds = 52026;
inline constexpr int VideoTickets = 52027;
inline constexpr int Extras = 52028;
inline constexpr int NoAds = 52029;
inline constexpr int MegaOverseer = 52030;
inline constexpr int NoAdsAndOverseer = 52031;
inline constexpr int Owned = 52032;
inline constexpr int Vip = 52033;
// 52034 is skipped, so an id cannot be found by counting on from the line above.
inline constexpr int UseTicket = 52035;
inline constexpr int TreasureBox = 52036;
inline constexpr int GrandTreasureBox = 52037;
inline constexpr int NoAdsAbout = 52038;
inline constexpr int OverseerAbout = 52039;
inline constexpr int BundleAbout = 52040;
inline constexpr int NoMoreAds = 52041;
inline constexpr int NoAdsForever = 52042;
inline constexpr int Ok = 52043;
inline constexpr int VipAbout = 52044;
// This and the next are the counted forms of Diamonds and VideoTickets above, which take no
// argument. Pass the count to ServiceText::Format.
inline constexpr int DiamondsAmount = 52045;     // "{0}": how many
inline constexpr int VideoTicketsAmount = 52046; // "{0}": how many
inline constexpr int WelcomeGift = 52047;
inline constexpr int InstallNow = 52048;
// Lies below the rest of the block, which starts at 52010, so the smallest number here is at the
// end.
inline constexpr int Buy = 52008;

} // namespace Quindle::ServiceTextIds
