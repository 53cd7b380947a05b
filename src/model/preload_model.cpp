/*
 * Loads a fixed list of sprite sheets and animations one at a time. The counter loaded_ is an
 * index into that list: getLoadType and getLoadPath describe the item it points to, and onResLoad
 * loads that item, moves the counter on and announces the progress. The file ending alone decides
 * whether an item is a sheet or an animation.
 */
#include "model/preload_model.h"

#include "app/events/app.h"
#include "engine/animation/armature.h"
#include "engine/draw/texture.h"

namespace quorvel {
namespace {

// Both load and typeOf test for this ending and have to agree, or an item would be announced as
// one kind and loaded as the other.
constexpr std::string_view kSheetEnding = ".plist";

// The position in this list is the index that typeOf and pathOf take, and also the order of
// loading. Whatever does not end in kSheetEnding is handed to Armature.
constexpr std::string_view kItems[] = {
    "action/exps/exp_lmv1.plist",
    "action/exps/exp_lmv2.plist",
    "action/exps/exp_lmv3.plist",
    "action/exps/exp_lmv4.plist",
    "action/exps/exp_lmv5.plist",
    "action/yanwu/lmv_yanwu.plist",
    "action/quickStart/bnt_wanfa0.plist",
    "action/lingqu/pop_prize0.plist",
    "action/exps/feiwen_lmv_shang.xml",
    "action/exps/feiwen_lmv_xia.xml",
    "action/exps/throwbrick_lmv_shang.xml",
    "action/exps/throwbrick_lmv_xia.xml",
    "action/exps/throwegg_lmv_shang.xml",
    "action/exps/throwegg_lmv_xia.xml",
    "action/exps/arrow_lmv_shang.xml",
    "action/exps/arrow_lmv_shang1.xml",
    "action/exps/arrow_lmv_xia.xml",
    "action/fangpao/fp-dh.xml",
    "action/hupai/hu-dh.xml",
    "action/dangdi/dangdi.xml",
    "dizir/Ani_dizir_bg.json",
    "dizir/Ani_dizir_box.json",
    "dizir/Ani_dizir_btn.json",
    "dizir/Ani_dizir_icon.json",
    "dizir/Ani_dizir_boxShine.json",
    "action/quickStart/bnt_wanfa.ExportJson",
    "action/lingqu/pop_prize.ExportJson",
    "action/continueWin/taskComplete/Ani_canjv_win.ExportJson",
    "action/freePlay/lmv_wxcw.ExportJson",
    "action/changeThree/lmv_changethree.ExportJson",
    "action/gengduofuli/lmv_gdfl_icon.ExportJson",
    "action/mingTang/common/lmv_hu.ExportJson",
    "action/mingTang/common/lmv_hu_others.ExportJson",
    "action/mingTang/haidihu/Anim_lmv_hdly.ExportJson",
    "action/mingTang/jiejiegao/vobr_sijg.ExportJson",
    "action/mingTang/qishoujiao/vobr_qsj.ExportJson",
    "action/mingTang/sananke/vobr_sanak.ExportJson",
    "action/mingTang/datuanyuan/Anim_lmv_dty.ExportJson",
    "action/mingTang/dazihu/lmv_dzh.ExportJson",
    "action/mingTang/honghu/lmv_honghu.ExportJson",
    "action/mingTang/hongyundangtou/Anim_hydt.ExportJson",
    "action/mingTang/jinyumantang/vobr_qsk.ExportJson",
    "action/mingTang/shuahou/lmv_shuahou.ExportJson",
    "action/mingTang/suhu/lmv_suhu.ExportJson",
    "action/mingTang/wuhu/Anim_wuhu.ExportJson",
    "action/mingTang/xiaotuanyuan/Anim_lmv_xty.ExportJson",
    "action/mingTang/xiaozihu/Anim_lmv_xzh.ExportJson",
    "action/mingTang/hanghangxi/lmv_hhx.ExportJson",
    "action/mingTang/yibangao/vobr_sanjg.ExportJson",
    "action/xueliuButton/lmv_xllmv_butter.ExportJson",
};

}  // namespace

std::span<const std::string_view> LMVPreloadModel::items() { return kItems; }

void LMVPreloadModel::load(std::string_view item) {
  item.ends_with(kSheetEnding) ? textures::loadSheet(item) : Armature::preload(item);
}

LMVPreloadModel::LoadType LMVPreloadModel::typeOf(std::size_t index) {
  // This index is reached in normal use: once everything is loaded, loaded_ equals the size of the
  // list, and the caller gets kNone here and an empty path from pathOf.
  if (index >= std::size(kItems)) return LoadType::kNone;
  return kItems[index].ends_with(kSheetEnding) ? LoadType::kSheet : LoadType::kAnimation;
}

std::string LMVPreloadModel::pathOf(std::size_t index) {
  if (index >= std::size(kItems)) return {};
  const std::string item(kItems[index]);
  // Cuts at the last dot. "action/yanwu/lmv_yanwu.plist" becomes "action/yanwu/lmv_yanwu.png",
  // while the animation "action/hupai/hu-dh.xml" becomes "action/hupai/hu-dh" with no ending.
  return item.substr(0, item.rfind('.')) + (typeOf(index) == LoadType::kSheet ? ".png" : "");
}

// Must not be called once isLoadedAll is true, since the index is not checked. The counter moves
// on before the event goes out, so a listener that asks for the percentage finds this item
// included.
void LMVPreloadModel::onResLoad() {
  load(kItems[loaded_++]);
  dispatchEvent(NTF_PRELOAD_UPDATE);
}

}  // namespace quorvel
