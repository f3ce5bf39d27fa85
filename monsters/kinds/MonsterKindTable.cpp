// SPDX-License-Identifier: MIT
#include "monsters/MonsterSimple.h"

#include <array>
#include <cstddef>

// Every behaviour type with routines of its own, each in its file beside
// this one (SLIME in SlimeKind.cpp, and so on); a new type is its file and
// one line here.
#define TOCKLARK_MONSTER_KINDS(KIND)                                                                                   \
    KIND(SLIME)                                                                                                        \
    KIND(RABBY)                                                                                                        \
    KIND(GOLEM)                                                                                                        \
    KIND(VOLGANUS)                                                                                                     \
    KIND(OSTRICH)                                                                                                      \
    KIND(BAT)                                                                                                          \
    KIND(BEE)                                                                                                          \
    KIND(EYEBALL)                                                                                                      \
    KIND(AHRIMAN)                                                                                                      \
    KIND(BLUEGILL)                                                                                                     \
    /* (each kind a line above this one) */

#define TOCKLARK_DECLARE_KIND(type)                                                                                    \
    template <> void MonsterSimple::KindInit<MonsterActionTypeId::type>();                                             \
    template <> void MonsterSimple::KindUpdate<MonsterActionTypeId::type>(float deltaTime);                            \
    template <> void MonsterSimple::KindLanding<MonsterActionTypeId::type>(float jumpMoveY, bool damageFlg);           \
    template <> void MonsterSimple::KindDamageReaction<MonsterActionTypeId::type>();
// Declares the four specialisations of every listed kind, since their bodies are in other source
// files. Without this, naming them in KindOf would refer to the general template instead. A listed
// kind must define all four, even if empty, or the program does not link.
TOCKLARK_MONSTER_KINDS(TOCKLARK_DECLARE_KIND)
#undef TOCKLARK_DECLARE_KIND

const MonsterSimple::KindRoutines* MonsterSimple::KindOf(MonsterActionTypeId::ID type) {
    // One slot per behaviour type. The flag tells a filled slot from one left at its defaults, so
    // a type that is not in the list can be recognised.
    struct Entry {
        bool present = false;
        KindRoutines routines{};
    };
    // Filled by the lambda on the first call and constant from then on; C++ guarantees that this
    // happens once even with several threads. The pointers handed out stay valid for the rest of
    // the run.
    static const std::array<Entry, MonsterActionTypeId::NUM> table = [] {
        std::array<Entry, MonsterActionTypeId::NUM> t{};
// The order inside the braces has to match the fields of KindRoutines. KindInit and
// KindDamageReaction have the same signature, so swapping those two would still compile and call
// the wrong one.
#define TOCKLARK_ENTER_KIND(type)                                                                                      \
    t[MonsterActionTypeId::type] = {true,                                                                              \
                                    {&MonsterSimple::KindInit<MonsterActionTypeId::type>,                              \
                                     &MonsterSimple::KindUpdate<MonsterActionTypeId::type>,                            \
                                     &MonsterSimple::KindLanding<MonsterActionTypeId::type>,                           \
                                     &MonsterSimple::KindDamageReaction<MonsterActionTypeId::type>}};
        // The same list produces the declarations and the entries, so the two cannot drift apart.
        TOCKLARK_MONSTER_KINDS(TOCKLARK_ENTER_KIND)
#undef TOCKLARK_ENTER_KIND
        return t;
    }();
    // Checked before the cast below, which would turn a negative type into a huge index.
    if (type < 0 || type >= MonsterActionTypeId::NUM) return nullptr;
    const Entry& e = table[static_cast<std::size_t>(type)];
    // A null result means the type has no routines in this table, which a caller has to be ready
    // for, just as for a type out of range.
    return e.present ? &e.routines : nullptr;
}
