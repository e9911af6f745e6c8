/*
 * Passes a fixed set of three bosses to ListMonster; as the set is not empty, the base keeps its
 * order and skips the fShow() filter that the full roster goes through.
 */
#include "view/special/halloween/ListMonSpecial.h"

#include <utility>

#include "special/halloween/KmonsterSolo.h"

ListMonSpecial::ListMonSpecial(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                               double height, ChooseCallback callbackChoose,
                               std::shared_ptr<plat::Texture> textureFighter, FigureSource figureSource)
    : ListMonster(assetman, context, width, height, std::move(callbackChoose), std::move(textureFighter),
                  std::move(figureSource), {&KmonsterSolo::Demon(), &KmonsterSolo::Trex(), &KmonsterSolo::Krampus()}) {}
