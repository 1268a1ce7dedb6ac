/*
 * Decides once, at start, which special objects the chooser shows. Each skill's level key is
 * judged separately by SpecialRegimesOffered, so one pair can be on show while another stays
 * hidden. Both objects of a pair share one decision.
 */
#include "menus/ads_regimes_opener.h"

#include <string_view>

#include "engine/object.h"
#include "progress/saved_keys.h"
#include "progress/special_regimes.h"

namespace {

void SetShown(Object* object, bool shown) {
  if (object) object->SetShown(shown);
}

}  // namespace

void AdsRegimesOpener::Declare(Fields& fields) {
  fields.Add("spec_react2", spec_react2)
      .Add("spec_speed2", spec_speed2)
      .Add("spec_att2", spec_att2)
      .Add("spec_react", spec_react)
      .Add("spec_speed", spec_speed)
      .Add("spec_att", spec_att);
}

void AdsRegimesOpener::Start() {
  // Hiding comes first because the loop below only ever shows; a skill not offered would otherwise
  // keep whatever visibility its objects had.
  for (Object* special : {spec_react, spec_speed, spec_att, spec_react2, spec_speed2, spec_att2}) {
    SetShown(special, false);
  }
  struct Skill {
    std::string_view level_key;
    Object* first;
    Object* second;
  };
  for (const Skill& skill : {Skill{keys::kReactLevel, spec_react, spec_react2},
                             Skill{keys::kSpeedLevel, spec_speed, spec_speed2},
                             Skill{keys::kAttentionLevel, spec_att, spec_att2}}) {
    if (SpecialRegimesOffered(store(), skill.level_key)) {
      SetShown(skill.first, true);
      SetShown(skill.second, true);
    }
  }
}
