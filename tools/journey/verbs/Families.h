#pragma once

#include "journey/script/Verb.h"

/// The verbs, in families of one source file each. docs/journeys.md describes every one.
namespace journey {

Verbs AppVerbs();
Verbs GestureVerbs();
Verbs ScreenVerbs();
Verbs PhoneVerbs();
Verbs NetworkVerbs();
Verbs HeadbandVerbs();
Verbs ServerVerbs();
Verbs SoundVerbs();

inline Verbs AllVerbs() {
    Verbs all;
    for (const Verbs& family : {AppVerbs(), GestureVerbs(), ScreenVerbs(), PhoneVerbs(), NetworkVerbs(),
                                HeadbandVerbs(), ServerVerbs(), SoundVerbs()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

}  // namespace journey
