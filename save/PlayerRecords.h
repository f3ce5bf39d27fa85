// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentStatusData.h"
#include "ids/EquipPartId.h"
#include "save/EquipmentSaveData.h"
#include "save/ExtensionSaveData.h"
#include "save/MaterialSaveData.h"
#include "save/PlayerSaveData.h"
#include "save/RankingCacheSaveData.h"
#include "save/RankingRecordData.h"
#include "save/RecordSaveData.h"
#include "save/ShareData.h"
#include "save/StarSaveData.h"
#include "save/SystemSaveData.h"

#include <string>
#include <vector>

// What the screens read of the player's records, and the few changes of them
// that a screen asks for by name; the records themselves (and their files)
// stay with their owner, the loaded save. Every call goes to the save loaded
// at that moment: a new game or a reload replaces the records, so one
// PlayerRecords serves a whole run and may be handed out by reference.
class PlayerRecords {
public:
    // The language the texts are shown in.
    bool IsEnglish() const;
    // The developer's mode (debug builds or --debug only).
    bool IsDebug() const;

    const ExtensionSaveData& Extensions() const;
    const StarSaveData& Stars() const;
    const RecordSaveData& Record() const;
    const SystemSaveData& System() const;
    // The coins held, and how many of a material.
    long long Coins() const;
    int MaterialNum(int id) const;
    // The kept ranking lists (the top ten, or the players around the
    // player's place): their records up to the first empty one.
    std::vector<RankingRecordData> RankingList(bool top10) const;
    // The player's record: the equipment sets and the set worn.
    const PlayerSaveData& Player() const;
    // The place in its part's box of the piece the current set wears in a
    // part.
    int WornIndex(EquipPartId::ID part) const;
    // The data value at a place of a part's box (0 when there is none).
    int BoxValue(int part, int position) const;
    // How many pieces a part's box holds, and how many it may hold (both 0
    // for a part number that has no box).
    int BoxCount(int part) const;
    int BoxCapacity(int part) const;
    // The data value of the piece a set wears in a part (0 when none).
    int ValueOfSet(int set, EquipPartId::ID part) const;
    // Whether a piece of a part was ever made (the collection's record).
    bool IsCreated(EquipPartId::ID part, int id) const;
    // The piece that a set wears in a part.
    EquipmentStatusData PieceOfSet(int set, EquipPartId::ID part) const;
    // The score sent to the ranking.
    int RankingScore() const;
    // What the scenes share and never save: the hero's status as worn, the
    // last quest's result, the collaboration of the player's name.
    ShareData& Session() const;

    // The name as typed, kept as the rules allow (control characters
    // dropped, at most 16 characters); an empty name stays empty until
    // FinishOptions.
    void SetPlayerName(const std::string& typed);
    void SetPullReverse(bool forward);
    void SetPullLength(int percent);
    void SetBgmVolume(int percent);
    void SetSeVolume(int percent);
    // The options popup closes: an empty name becomes the default name of
    // the language, the collaboration of the name is looked up, and the
    // system file is written.
    void FinishOptions();
    // The review question was answered (yes or no): it is not asked again.
    void SetReviewAnswered();
    // The tip that the tips board shows next time it picks one itself.
    void SetNextTip(int next);
    // The ranking was sent now: the time of the last sending.
    void NoteRankingSent();
    // The rewarded video was watched: the last quest's materials are had
    // twice (the result shows them doubled) and the material file is written.
    void DoubleQuestMaterials();

    // Writes every record with a change reserved (a sale, a level-up, a set
    // chosen): a list of the popups closes.
    void SaveAll();

    // The developer's board.
    void SetDebug(bool on);
    // Switches the language and keeps it for the next start; the new one.
    bool SwitchLanguage();
    // The still pictures' and the movie's prepared saves, and a random
    // spread of stars over the first two ranks.
    void PreparePicture();
    void PrepareMovie();
    void RandomStarsForTest();
};
