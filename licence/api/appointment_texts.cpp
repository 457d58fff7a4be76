/*
 * Builds a place's three-line text; an empty field keeps its line.
 */
#include "licence/api/appointment_texts.h"

#include "licence/api/drv_lic_bldd_node.h"

std::string placeRowText(const DrvLic_BLDDNode &place)
{
    return place.LQDMC + "\n" + place.LXDZ + "\n" + "联系电话:" + place.LXDH;
}
