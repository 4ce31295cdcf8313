#include "io/ciphers/BundleCryptosystem.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "app/Engine.h"
#include "assets/AssetConst.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"
#include "io/ciphers/BlockCipher.h"
#include "io/ciphers/EncryptUtil.h"
#include "io/ciphers/XXTea.h"
#include "io/codecs/Codec.h"
#include "update/AssetsBehaviour.h"

namespace orvane {
namespace {

struct DigestList {
    std::string head;
    std::multiset<std::string, std::less<>> pieces;  ///< the head among them
};

struct State {
    std::string keyBytes;
    std::string keyBytesSimple;
    std::optional<DigestList> luaMd5OnlineValueList;
};

State& TheState() {
    static State state;
    return state;
}

std::string RunDes(std::string (BlockCipher::*run)(std::string_view) const, std::string_view bytes,
                   const std::string& failure) {
    try {
        const std::string key = engine::Settings::Text("luaFileKey", "moskevid");
        return (BlockCipher::DesCbc(key, key).*run)(bytes);
    } catch (const CodecError& error) {
        throw CodecError(failure + error.what());
    }
}

}  // namespace

void BundleCryptosystem::SetXXTeaKeyBytes() {
    TheState().keyBytes = EncryptUtil::Decode(AssetConst::XXTeaKeyStr());
    TheState().keyBytesSimple = EncryptUtil::Decode(AssetConst::XXTeaKeyStrSimple());
}

std::string BundleCryptosystem::ConfuseLuaFile(std::string luaBytes) {
    XXTea::EncryptXor(luaBytes, TheState().keyBytesSimple);
    return luaBytes;
}

std::string BundleCryptosystem::ConfuseLuaFileEx(std::string luaBytes) {
    XXTea::EncryptXor(luaBytes, TheState().keyBytes);
    return luaBytes;
}

bool BundleCryptosystem::SaveAppLuaMd5s(std::string_view md5Content) {
    const std::vector<std::string_view> pieces = engine::Split(md5Content, ';');
    if (pieces.front() != "true" && pieces.front() != "false") {
        AssetsBehaviour::AlertAndQuit("Don't Get Code Value! [-50]", "RAvazezTips/desc_1");
        return false;
    }
    TheState().luaMd5OnlineValueList = DigestList{std::string(pieces.front()), {pieces.begin(), pieces.end()}};
    return true;
}

bool BundleCryptosystem::IsCheckOn() {
    const std::optional<DigestList>& list = TheState().luaMd5OnlineValueList;
    return list && list->head == "true";
}

bool BundleCryptosystem::CheckContainThisMD5(std::string_view md5Value) {
    const std::optional<DigestList>& list = TheState().luaMd5OnlineValueList;
    if (!list) {
        Engine::DebugGameFlow("CheckContainThisMD5 code is null");
        return false;
    }
    Engine::DebugGameFlow("CheckContainThisMD5 code count={0} ; value={1}", list->pieces.size(), list->head);
    return !IsCheckOn() || list->pieces.contains(md5Value);
}

std::string BundleCryptosystem::XORReverse(std::string fileBytes) {
    std::ranges::reverse(fileBytes);
    return fileBytes;
}

std::string BundleCryptosystem::EncryptLuaFile(std::string_view luaBytes) {
    return RunDes(&BlockCipher::Encrypt, luaBytes, "EncryptLuaFile Failed! msg =");
}

std::string BundleCryptosystem::DecodeLuaFile(std::string_view luaBytes) {
    return RunDes(&BlockCipher::Decrypt, luaBytes, "DecodeLuaFile Failed! msg =");
}

}  // namespace orvane
