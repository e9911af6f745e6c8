/*
 * Gathers pointers to the resource members in declaration order; _rg is declared last, so they are
 * already made, and the deleted copy keeps the pointers from naming another object's members.
 */
#include "special/halloween/HalloweenResources.h"

HalloweenResources::HalloweenResources()
    : _rg{&kresourceBones,      &kresourceSkull,       &kresourceBandage,    &kresourceAnkh,
          &kresourceHand,       &kresourceBrains,      &kresourceBlood,      &kresourceWing,
          &kresourceClaw,       &kresourceSilver,      &kresourceClicks,     &kresourceGame,
          &kresourceGun,        &kresourceUfo,         &kresourceCoal,       &kresourceTentacles,
          &kresourceExperience, &kresourceCthulhuHead, &kresourceSouls,      &kresourceJaw,
          &kresourcePlasma} {}
