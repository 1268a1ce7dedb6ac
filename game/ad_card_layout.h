#pragma once

class AdCard;

// Keeps the ad card (adnet/ad_card.h) laid out for the screen's shape: the card in the middle of
// the safe area, as wide as the field sideways and across the screen upright; the word that
// marks it as an ad in its top left corner, the countdown and the cross in its top right, the
// picture in its middle, Skip in its bottom right corner with what it costs beside it.
void KeepAdCardLaidOut(AdCard& card);
