// SPDX-License-Identifier: MIT
// The save codec's baseline: the runtime's own BinaryFormatter on the same
// records as bench_save_codec. The classes below carry the names and fields
// of the game's record classes, field for field and in the same order, and
// the binder writes and reads the game's library name, so a stream written
// here is laid out byte for byte as the game's files.
//
// Usage:
//   mono SaveCodecBaseline.exe check IN_DIR OUT_DIR
//       decodes every *.bytes file of IN_DIR, writes it again into OUT_DIR
//       under the same name, and says for each whether the bytes are equal;
//       exit status 1 when a file does not decode or comes out different.
//   mono SaveCodecBaseline.exe time IN_DIR [SECONDS]
//       times encoding and decoding of each file's record, SECONDS (default
//       0.3) per measurement, five measurements each after a warm-up; prints
//       one line per file: name, bytes, median ns per encode, per decode.
//
// Built at bench time from this text: mcs -optimize+ -out:Tocklark.exe.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class PlayerSaveData {
    public int mEquipSetIndex;
    public int mMaxEquipSetNum;
    public int[] mEquipSetWeaponShieldHelmetArray;
    public int[] mEquipSetArmorBootsRingArray;
}

[Serializable]
public class MaterialSaveData {
    public int[] mNumArray;
}

[Serializable]
public class ExtensionSaveData {
    public int[] mLevelArray;
}

[Serializable]
public class EquipmentSaveData {
    public int mMaxDataNum;
    public int[] mDataValueArray;
}

[Serializable]
public class SystemSaveData {
    public int mNcmbUuid1;
    public int mNcmbUuid2;
    public int mPenaltyLevel;
    public int mLanguage;
    public string mPlayerName;
    public int mTotalPlayTime;
    public int mTotalQuestNum;
    public int mTotalKillNum;
    public int mTipsIndex;
    public int mLastNcmbAccessTime;
    public int mSentScore;
    public int mBgmVolume;
    public int mSeVolume;
    public bool mPullReverseFlg;
    public int mPullLength;
    public bool mReviewRequestFlg;
}

[Serializable]
public class StarSaveData {
    public int[] mStarSumArray;
    public char[] mStarNumRank0Array;
    public char[] mStarNumRank1Array;
    public char[] mStarNumRank2Array;
    public char[] mStarNumRank3Array;
}

[Serializable]
public class RecordSaveData {
    public int[] mMonsterKillArray;
    public bool[] mCreateWeaponArray;
    public bool[] mCreateShieldArray;
    public bool[] mCreateHelmetArray;
    public bool[] mCreateArmorArray;
    public bool[] mCreateBootsArray;
    public bool[] mCreateRingArray;
    public int mScoreResetValue;
    public int mMaxComboNum;
    public int mColosseumScore;
    public int mColosseumComboNum;
    public int mColosseumTime;
    public int mColosseumEquip1;
    public int mColosseumEquip2;
    public int mRandomSeed;
}

[Serializable]
public class RankingCacheSaveData {
    public int mMaxRecordNum;
    public int[] mUuid1Array;
    public int[] mUuid2Array;
    public string[] mUpdateDateArray;
    public int[] mRankArray;
    public string[] mNameArray;
    public int[] mScoreArray;
    public int[] mEquipInfo1Array;
    public int[] mEquipInfo2Array;
    public int[] mEquipColosseum1Array;
    public int[] mEquipColosseum2Array;
    public int[] mColosseumTimeComboArray;
    public int[] mPlayTimeArray;
    public int[] mCoinNumUpperArray;
    public int[] mCoinNumLowerArray;
    public int[] mMaterialNumArray;
    public int[] mQuestNumArray;
    public int[] mKillNumArray;
}

// The game's files name their library by its short name alone.
sealed class GameLibraryBinder : SerializationBinder {
    public const string LIBRARY = "Tocklark";

    public override void BindToName(Type type, out string assemblyName, out string typeName) {
        if (type.Assembly == typeof(GameLibraryBinder).Assembly) {
            assemblyName = LIBRARY;
            typeName = type.FullName;
        } else {
            assemblyName = null; // the runtime's own names
            typeName = null;
        }
    }

    public override Type BindToType(string assemblyName, string typeName) {
        if (assemblyName == LIBRARY) {
            Type t = typeof(GameLibraryBinder).Assembly.GetType(typeName);
            if (t != null) return t;
            throw new SerializationException("no record class " + typeName);
        }
        return Type.GetType(typeName + ", " + assemblyName, true);
    }
}

static class SaveCodecBaseline {
    static BinaryFormatter NewFormatter() {
        var f = new BinaryFormatter();
        f.Binder = new GameLibraryBinder();
        return f;
    }

    static string[] Inputs(string dir) {
        string[] files = Directory.GetFiles(dir, "*.bytes");
        Array.Sort(files, StringComparer.Ordinal);
        if (files.Length == 0) throw new IOException("no .bytes files in " + dir);
        return files;
    }

    static int Check(string inDir, string outDir) {
        Directory.CreateDirectory(outDir);
        BinaryFormatter f = NewFormatter();
        int bad = 0;
        foreach (string path in Inputs(inDir)) {
            string name = Path.GetFileName(path);
            byte[] bytes = File.ReadAllBytes(path);
            object record;
            try {
                record = f.Deserialize(new MemoryStream(bytes));
            } catch (Exception e) {
                Console.WriteLine("{0}\tDOES NOT DECODE\t{1}", name, e.Message);
                ++bad;
                continue;
            }
            var ms = new MemoryStream();
            f.Serialize(ms, record);
            byte[] again = ms.ToArray();
            File.WriteAllBytes(Path.Combine(outDir, name), again);
            bool same = again.SequenceEqual(bytes);
            Console.WriteLine("{0}\t{1}\t{2}\t{3}", name, record.GetType().Name, bytes.Length,
                              same ? "identical" : "DIFFERENT (" + again.Length + " bytes)");
            if (!same) ++bad;
        }
        return bad == 0 ? 0 : 1;
    }

    // Median of five measurements of `op`, each `seconds` long, in ns per call.
    static double Measure(Action op, double seconds) {
        long batch = 1;
        var sw = Stopwatch.StartNew();
        // Warm-up, and a batch size that takes about a tenth of a measurement.
        for (;;) {
            sw.Restart();
            for (long i = 0; i < batch; ++i) op();
            if (sw.Elapsed.TotalSeconds >= seconds / 10) break;
            batch *= 2;
        }
        var figures = new List<double>();
        for (int m = 0; m < 5; ++m) {
            long calls = 0;
            sw.Restart();
            while (sw.Elapsed.TotalSeconds < seconds) {
                for (long i = 0; i < batch; ++i) op();
                calls += batch;
            }
            figures.Add(sw.Elapsed.TotalMilliseconds * 1e6 / calls);
        }
        figures.Sort();
        return figures[2];
    }

    static int Time(string inDir, double seconds) {
        BinaryFormatter f = NewFormatter();
        // A pass over every file first, so no file is timed while the
        // runtime is still compiling the formatter's paths.
        foreach (string path in Inputs(inDir)) {
            byte[] bytes = File.ReadAllBytes(path);
            var ms = new MemoryStream();
            for (int i = 0; i < 2000; ++i) {
                object r = f.Deserialize(new MemoryStream(bytes));
                ms.SetLength(0);
                f.Serialize(ms, r);
            }
        }
        Console.WriteLine("file\tbytes\tencode_ns\tdecode_ns");
        foreach (string path in Inputs(inDir)) {
            byte[] bytes = File.ReadAllBytes(path);
            object record = f.Deserialize(new MemoryStream(bytes));
            // One stream each way, reused: the formatter's own cost, not the
            // stream's allocations.
            var outStream = new MemoryStream(bytes.Length * 2);
            var inStream = new MemoryStream(bytes, false);
            object sink = null;
            double enc = Measure(() => {
                outStream.SetLength(0);
                f.Serialize(outStream, record);
            }, seconds);
            if (outStream.Length != bytes.Length) throw new InvalidDataException(path + " is written differently");
            double dec = Measure(() => {
                inStream.Position = 0;
                sink = f.Deserialize(inStream);
            }, seconds);
            if (sink.GetType() != record.GetType()) throw new InvalidDataException(path + " decodes differently");
            Console.WriteLine("{0}\t{1}\t{2:F0}\t{3:F0}", Path.GetFileName(path), bytes.Length, enc, dec);
        }
        return 0;
    }

    static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "check") return Check(args[1], args[2]);
            if ((args.Length == 2 || args.Length == 3) && args[0] == "time")
                return Time(args[1], args.Length == 3 ? double.Parse(args[2], System.Globalization.CultureInfo.InvariantCulture) : 0.3);
        } catch (Exception e) {
            Console.Error.WriteLine("SaveCodecBaseline: " + e.Message);
            return 2;
        }
        Console.Error.WriteLine("usage: SaveCodecBaseline.exe check IN_DIR OUT_DIR | time IN_DIR [SECONDS]");
        return 2;
    }
}
