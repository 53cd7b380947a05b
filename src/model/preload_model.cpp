#include "model/preload_model.h"

#include "app/events/app.h"
#include "engine/animation/armature.h"
#include "engine/draw/texture.h"

namespace quorvel {
namespace {

using enum LMVPreloadModel::LoadType;

constexpr LMVPreloadModel::Item kItems[] = {
    {kSheet, "action/exps/exp_lmv1"},
    {kSheet, "action/exps/exp_lmv2"},
    {kSheet, "action/exps/exp_lmv3"},
    {kSheet, "action/exps/exp_lmv4"},
    {kSheet, "action/exps/exp_lmv5"},
    {kSheet, "action/yanwu/lmv_yanwu"},
    {kSheet, "action/quickStart/bnt_wanfa0"},
    {kSheet, "action/lingqu/pop_prize0"},
    {kXmlAnimation, "action/exps/feiwen_lmv_shang"},
    {kXmlAnimation, "action/exps/feiwen_lmv_xia"},
    {kXmlAnimation, "action/exps/throwbrick_lmv_shang"},
    {kXmlAnimation, "action/exps/throwbrick_lmv_xia"},
    {kXmlAnimation, "action/exps/throwegg_lmv_shang"},
    {kXmlAnimation, "action/exps/throwegg_lmv_xia"},
    {kXmlAnimation, "action/exps/arrow_lmv_shang"},
    {kXmlAnimation, "action/exps/arrow_lmv_shang1"},
    {kXmlAnimation, "action/exps/arrow_lmv_xia"},
    {kXmlAnimation, "action/fangpao/fp-dh"},
    {kXmlAnimation, "action/hupai/hu-dh"},
    {kXmlAnimation, "action/dangdi/dangdi"},
    {kJsonAnimation, "dizir/Ani_dizir_bg"},
    {kJsonAnimation, "dizir/Ani_dizir_box"},
    {kJsonAnimation, "dizir/Ani_dizir_btn"},
    {kJsonAnimation, "dizir/Ani_dizir_icon"},
    {kJsonAnimation, "dizir/Ani_dizir_boxShine"},
    {kExportedAnimation, "action/quickStart/bnt_wanfa"},
    {kExportedAnimation, "action/lingqu/pop_prize"},
    {kExportedAnimation, "action/continueWin/taskComplete/Ani_canjv_win"},
    {kExportedAnimation, "action/freePlay/lmv_wxcw"},
    {kExportedAnimation, "action/changeThree/lmv_changethree"},
    {kExportedAnimation, "action/gengduofuli/lmv_gdfl_icon"},
    {kExportedAnimation, "action/mingTang/common/lmv_hu"},
    {kExportedAnimation, "action/mingTang/common/lmv_hu_others"},
    {kExportedAnimation, "action/mingTang/haidihu/Anim_lmv_hdly"},
    {kExportedAnimation, "action/mingTang/jiejiegao/vobr_sijg"},
    {kExportedAnimation, "action/mingTang/qishoujiao/vobr_qsj"},
    {kExportedAnimation, "action/mingTang/sananke/vobr_sanak"},
    {kExportedAnimation, "action/mingTang/datuanyuan/Anim_lmv_dty"},
    {kExportedAnimation, "action/mingTang/dazihu/lmv_dzh"},
    {kExportedAnimation, "action/mingTang/honghu/lmv_honghu"},
    {kExportedAnimation, "action/mingTang/hongyundangtou/Anim_hydt"},
    {kExportedAnimation, "action/mingTang/jinyumantang/vobr_qsk"},
    {kExportedAnimation, "action/mingTang/shuahou/lmv_shuahou"},
    {kExportedAnimation, "action/mingTang/suhu/lmv_suhu"},
    {kExportedAnimation, "action/mingTang/wuhu/Anim_wuhu"},
    {kExportedAnimation, "action/mingTang/xiaotuanyuan/Anim_lmv_xty"},
    {kExportedAnimation, "action/mingTang/xiaozihu/Anim_lmv_xzh"},
    {kExportedAnimation, "action/mingTang/hanghangxi/lmv_hhx"},
    {kExportedAnimation, "action/mingTang/yibangao/vobr_sanjg"},
    {kExportedAnimation, "action/xueliuButton/lmv_xllmv_butter"},
};

}  // namespace

std::string LMVPreloadModel::Item::dataFile() const {
  constexpr const char* kEndings[] = {"", ".plist", ".xml", ".json", ".ExportJson"};
  return std::string(name) + kEndings[static_cast<int>(type)];
}

void LMVPreloadModel::Item::load() const {
  type == kSheet ? textures::loadSheet(dataFile()) : Armature::preload(dataFile());
}

std::span<const LMVPreloadModel::Item> LMVPreloadModel::items() { return kItems; }

std::string LMVPreloadModel::getLoadPath() const {
  return std::string(nextItem().name) + (getLoadType() == kSheet ? ".png" : "");
}

void LMVPreloadModel::onResLoad() {
  nextItem().load();
  ++loaded_;
  dispatchEvent(NTF_PRELOAD_UPDATE);
}

}  // namespace quorvel
