// Record files in other layouts than the game's own, written by the
// runtime's BinaryFormatter: classes that carry fewer members than the
// game's records (older or narrower versions of a record), and classes whose
// members were renamed, retyped or added. The binder writes each class under
// the record's name (the part before "__") and the game's library name, as
// SaveCodecBaseline.cs does for the full records.
//
//   mcs -out:MakeLayouts.exe MakeLayouts.cs && mono MakeLayouts.exe OUT_DIR
//
// (mcs and mono are Debian's mono-mcs and mono-runtime; they are needed only
// to write these files again, never by the game, its build or its tests.)
// writes one OUT_DIR/<name>.hex per layout (two hex digits a byte, 32 a
// line, "#" comments), the form tests/save reads.
using System;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// The system record before the store-review request was added.
[Serializable]
public class SystemSaveData__NoReview {
    public int mNcmbUuid1 = 1234567890;
    public int mNcmbUuid2 = 1026120509;
    public int mPenaltyLevel = 0;
    public int mLanguage = 1;
    public string mPlayerName = "Tom's";
    public int mTotalPlayTime = 7200;
    public int mTotalQuestNum = 40;
    public int mTotalKillNum = 900;
    public int mTipsIndex = 3;
    public int mLastNcmbAccessTime = 6000;
    public int mSentScore = 1012000000;
    public int mBgmVolume = 80;
    public int mSeVolume = 30;
    public bool mPullReverseFlg = true;
    public int mPullLength = 120;
}

// An earlier system record still: no sling settings, no review request.
[Serializable]
public class SystemSaveData__Early {
    public int mNcmbUuid1 = 0;
    public int mNcmbUuid2 = 1025070112;
    public int mPenaltyLevel = 0;
    public int mLanguage = 2;
    public string mPlayerName = "ゆうしゃ";
    public int mTotalPlayTime = 360;
    public int mTotalQuestNum = 5;
    public int mTotalKillNum = 44;
    public int mTipsIndex = 1;
    public int mLastNcmbAccessTime = 0;
    public int mSentScore = 0;
    public int mBgmVolume = 10;
    public int mSeVolume = 90;
}

// A narrower writer: its own order, no tips index, no ranking identity.
[Serializable]
public class SystemSaveData__Narrow {
    public int mSeVolume = 70;
    public int mBgmVolume = 60;
    public string mPlayerName = "Narrow";
    public int mTotalPlayTime = 1800;
    public int mTotalQuestNum = 12;
    public int mTotalKillNum = 150;
    public int mLanguage = 1;
    public int mPullLength = 90;
}

// Damaged layouts: a member renamed, one retyped, one the record lacks.
[Serializable]
public class SystemSaveData__Renamed {
    public int mNcmbUuid1 = 0;
    public int mNcmbUuid2 = 1026120509;
    public int mPenaltyLevel = 0;
    public int mLanguage = 1;
    public string mPlayerNam = "Renamed";
    public int mTotalPlayTime = 5;
    public int mTotalQuestNum = 5;
    public int mTotalKillNum = 5;
    public int mTipsIndex = 0;
    public int mLastNcmbAccessTime = 0;
    public int mSentScore = 0;
    public int mBgmVolume = 5;
    public int mSeVolume = 5;
    public bool mPullReverseFlg = false;
    public int mPullLength = 100;
    public bool mReviewRequestFlg = false;
}

[Serializable]
public class SystemSaveData__Retyped {
    public int mNcmbUuid1 = 0;
    public int mNcmbUuid2 = 1026120509;
    public int mPenaltyLevel = 0;
    public int mLanguage = 1;
    public string mPlayerName = "Retyped";
    public int mTotalPlayTime = 5;
    public int mTotalQuestNum = 5;
    public int mTotalKillNum = 5;
    public int mTipsIndex = 0;
    public int mLastNcmbAccessTime = 0;
    public int mSentScore = 0;
    public long mBgmVolume = 5;
    public int mSeVolume = 5;
}

[Serializable]
public class SystemSaveData__RetypedFlag {
    public int mNcmbUuid1 = 0;
    public int mNcmbUuid2 = 1026120509;
    public string mPlayerName = "RetypedFlag";
    public int mTotalPlayTime = 5;
    public int mReviewRequestFlg = 1;
}

[Serializable]
public class SystemSaveData__Unknown {
    public int mNcmbUuid1 = 0;
    public int mNcmbUuid2 = 1026120509;
    public string mPlayerName = "Unknown";
    public int mTotalPlayTime = 5;
    public int mAddedLater = 1;
}

// The quest record before the colosseum's random seed was kept.
[Serializable]
public class RecordSaveData__NoSeed {
    public int[] mMonsterKillArray = {0, 3, 7};
    public bool[] mCreateWeaponArray = {false, false, false, true};
    public bool[] mCreateShieldArray = {false};
    public bool[] mCreateHelmetArray = {false};
    public bool[] mCreateArmorArray = {false, false, true};
    public bool[] mCreateBootsArray = {false, true};
    public bool[] mCreateRingArray = {false};
    public int mScoreResetValue = 0;
    public int mMaxComboNum = 21;
    public int mColosseumScore = 0;
    public int mColosseumComboNum = 0;
    public int mColosseumTime = 0;
    public int mColosseumEquip1 = 0;
    public int mColosseumEquip2 = 0;
}

sealed class LayoutBinder : SerializationBinder {
    public override void BindToName(Type type, out string assemblyName, out string typeName) {
        if (type.Assembly == typeof(LayoutBinder).Assembly) {
            assemblyName = "Tocklark";
            int cut = type.Name.IndexOf("__", StringComparison.Ordinal);
            typeName = cut < 0 ? type.Name : type.Name.Substring(0, cut);
        } else {
            assemblyName = null;
            typeName = null;
        }
    }
    public override Type BindToType(string assemblyName, string typeName) { return null; }
}

static class MakeLayouts {
    static void Write(string dir, string name, object record, string note) {
        var f = new BinaryFormatter();
        f.Binder = new LayoutBinder();
        byte[] bytes;
        using (var m = new MemoryStream()) {
            f.Serialize(m, record);
            bytes = m.ToArray();
        }
        var text = new StringBuilder();
        text.Append("# ").Append(note).Append('\n');
        text.Append("# written by MakeLayouts.cs (BinaryFormatter, ").Append(Environment.Version).Append(")\n");
        for (int i = 0; i < bytes.Length; ++i) {
            text.Append(bytes[i].ToString("x2"));
            text.Append(i % 32 == 31 || i + 1 == bytes.Length ? '\n' : ' ');
        }
        File.WriteAllText(Path.Combine(dir, name + ".hex"), text.ToString());
    }

    static int Main(string[] args) {
        if (args.Length != 1) {
            Console.Error.WriteLine("usage: MakeLayouts.exe OUT_DIR");
            return 2;
        }
        string dir = args[0];
        Directory.CreateDirectory(dir);
        Write(dir, "system_no_review", new SystemSaveData__NoReview(), "SystemSaveData without mReviewRequestFlg");
        Write(dir, "system_early", new SystemSaveData__Early(), "SystemSaveData without the sling settings and mReviewRequestFlg");
        Write(dir, "system_narrow", new SystemSaveData__Narrow(), "SystemSaveData with eight members in another order");
        Write(dir, "system_renamed", new SystemSaveData__Renamed(), "SystemSaveData with mPlayerName renamed mPlayerNam");
        Write(dir, "system_retyped", new SystemSaveData__Retyped(), "SystemSaveData with mBgmVolume a long");
        Write(dir, "system_retyped_flag", new SystemSaveData__RetypedFlag(), "SystemSaveData with mReviewRequestFlg an int");
        Write(dir, "system_unknown", new SystemSaveData__Unknown(), "SystemSaveData with a member mAddedLater");
        Write(dir, "record_no_seed", new RecordSaveData__NoSeed(), "RecordSaveData without mRandomSeed");
        return 0;
    }
}
