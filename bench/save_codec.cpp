// SPDX-License-Identifier: MIT
// The save codec alone: encoding and decoding each record of a folder of save
// files, the same files the baseline (bench/baseline/SaveCodecBaseline.cs)
// times with the runtime's own formatter. Each file is read into its record
// class (found by the class name in the file); Encode/<file> writes that
// record to bytes, Decode/<file> reads the bytes into a fresh record.
//
// The folder is $TOCKLARK_CODEC_INPUT, else the save corpus of the source
// tree (its golden_* files are the golden records, its seed_* ones fuller
// records). Every file must decode and write back byte for byte, or the
// program stops before timing anything: pointed at the files the baseline
// wrote, this is also the check that our codec reads them.
// Target: each record encodes and decodes at least 10 x faster than the
// baseline (bench/baseline/run_codec_baseline.sh prints the table).
#include "save/EquipmentSaveData.h"
#include "save/ExtensionSaveData.h"
#include "save/MaterialSaveData.h"
#include "save/PlayerSaveData.h"
#include "save/RankingCacheSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveDataCodec.h"
#include "save/StarSaveData.h"
#include "save/SystemSaveData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

[[noreturn]] void Stop(const std::string& what) {
    std::fprintf(stderr, "bench_save_codec: %s\n", what.c_str());
    std::exit(2);
}

template <class T>
void RegisterRecord(const std::string& file, const std::vector<uint8_t>& bytes) {
    T record;
    std::string error;
    if (!SaveDataCodec::Decode(bytes, record, error)) Stop(file + " does not decode as " + T::CLASS_NAME + ": " + error);
    if (SaveDataCodec::Encode(record) != bytes) Stop(file + " is not written back byte for byte");
    benchmark::RegisterBenchmark(("Encode/" + file).c_str(), [record](benchmark::State& state) {
        for (auto _ : state) {
            std::vector<uint8_t> out = SaveDataCodec::Encode(record);
            benchmark::DoNotOptimize(out.data());
        }
    });
    benchmark::RegisterBenchmark(("Decode/" + file).c_str(), [bytes](benchmark::State& state) {
        std::string error;
        for (auto _ : state) {
            T fresh;
            if (!SaveDataCodec::Decode(bytes, fresh, error)) state.SkipWithError(error.c_str());
            benchmark::DoNotOptimize(&fresh);
        }
    });
}

// Whether the stream's root class record names `className`: the class name
// stands right after the header, the library record and the class id.
bool NamesClass(const std::vector<uint8_t>& bytes, const char* className) {
    const std::string needle = std::string(1, static_cast<char>(std::char_traits<char>::length(className))) + className;
    return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end()) != bytes.end();
}

bool RegisterFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    if (NamesClass(bytes, RankingCacheSaveData::CLASS_NAME)) RegisterRecord<RankingCacheSaveData>(file, bytes);
    else if (NamesClass(bytes, PlayerSaveData::CLASS_NAME)) RegisterRecord<PlayerSaveData>(file, bytes);
    else if (NamesClass(bytes, MaterialSaveData::CLASS_NAME)) RegisterRecord<MaterialSaveData>(file, bytes);
    else if (NamesClass(bytes, ExtensionSaveData::CLASS_NAME)) RegisterRecord<ExtensionSaveData>(file, bytes);
    else if (NamesClass(bytes, EquipmentSaveData::CLASS_NAME)) RegisterRecord<EquipmentSaveData>(file, bytes);
    else if (NamesClass(bytes, SystemSaveData::CLASS_NAME)) RegisterRecord<SystemSaveData>(file, bytes);
    else if (NamesClass(bytes, StarSaveData::CLASS_NAME)) RegisterRecord<StarSaveData>(file, bytes);
    else if (NamesClass(bytes, RecordSaveData::CLASS_NAME)) RegisterRecord<RecordSaveData>(file, bytes);
    else return false;
    return true;
}

int RegisterInputs() {
    const char* env = std::getenv("TOCKLARK_CODEC_INPUT");
    const fs::path dir = env && *env ? fs::path(env) : fs::path(TOCKLARK_SOURCE_DIR) / "tests/data/save/corpus";
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.is_regular_file() && e.path().extension() == ".bytes") files.push_back(e.path());
    }
    if (ec || files.empty()) Stop("no .bytes files in " + dir.string());
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!RegisterFile(p.filename().string(), bytes)) Stop(p.string() + " holds none of the record classes");
    }
    return static_cast<int>(files.size());
}

const int REGISTERED = RegisterInputs();

} // namespace
