/*
 * Turns costume buffs into display lines: the text found by a buff's `Name` is the format that
 * takes its `BuffValue`. Buffs are listed singly, without the sum and cap of GetCostumeBuffValue.
 */
#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"

namespace {

std::vector<std::string> TextsOf(const std::vector<const Table_CostumeBuff_Data*>& buffs) {
    std::vector<std::string> texts;
    for (const Table_CostumeBuff_Data* buff : buffs) texts.push_back(Format(Util::GetDes(buff->Name), buff->BuffValue));
    return texts;
}

}  // namespace

std::vector<std::string> TableUtil::GetCostumeAllBuffName(int customer) {
    return TextsOf(GetCostumesBuff(customer));
}

std::vector<std::string> TableUtil::GetCostumeBuffName(const Table_Costume_Data* costume) {
    return TextsOf(GetCostumesBuff(costume));
}
