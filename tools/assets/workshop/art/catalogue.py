"""Where art goes, and the atlases and shape files that the game preloads whether or not anything is in them."""

ART_SETS = {"hdr": 1, "hd": 2}  # design units per pixel
LOOSE_FOLDER = "etc"
CLOSEUP_FOLDER = "closeup"  # the same for both art sets
CLOSEUP_TILE = 254  # pixels of a close-up tile, without the border of one that it shares with each neighbour
RIG_FOLDER = "entities_spine_stuff"
SHAPE_FOLDER = "files/physics"


def _named(pattern, stems):
    return [pattern.format(stem) for stem in stems.split()]


def _packed(stems):
    return _named("{}_texturepacker", stems)


_ATLASES_BY_FOLDER = {
    "background": _packed(
        """
        background_meadow background_jungle background_sea_back background_sea_front background_undersea
        background_lava lava_bubble"""
    ),
    "foreground_hud": _packed("foreground_hud level_button stat_bar"),
    "player_over": _packed("gunshot feather_explosion nade_explosion"),
    "entities_stuff_over": _packed("entities_stuff_over coin heart") + ["explosion"],
    "entities_enemies": _packed(
        """
        whirlingBird aligator missileBird mine swarm_very_weak swarm_weak swarm swarm_strong fly flyStrong
        fly_mechanical shieldedSwarm shieldThrower hiveWild snake verticalShooter crow finalBoss jellyfish
        jellyfish_lightning fishWeak fish fishFast fishSwarm diver seaSnake squid puffer whale seaBoss"""
    )
    + "aiming_cock hedgehog straight_crow texturepacker_straightHuman aiming_cow mushroom_r01".split(),
}
PRELOADED_ATLASES = {atlas: folder for folder, atlases in _ATLASES_BY_FOLDER.items() for atlas in atlases}

PRELOADED_SHAPES = [
    *_named(
        "{}_physics",
        """
        engineer_level0 engineer_level1 soldier_level0 soldier_level1 sniper_level0 sniper_level1 medic_level0
        medic_level1 tank_level0 tank_level1 rifleman_level0 aiming_cock straight_crow swinging_gorilla aiming_cow
        missile_1 missile_2 missile_3""",
    ),
    *_named(
        "{}_physicseditor",
        """
        level2_background level4_background level4_background_far hedgehog aligator missileBird target mine
        rocketLauncher_ostrich foj mushroom fly fly_mechanical boss_fat shieldedSwarm gunnerShielded shieldThrower
        hiveWild boss_level1 boss_level1_slave monster_plant snake verticalShooter jellyfish fishWeak fish diver
        squid puffer whale seaBoss finalBoss fishFast""",
    ),
    "parsia",
    "phsyics_bastanikar_animated",
    "phsyics_bastanikar_big_animated",
    "physicseditor_straightHuman",
    "bangingPig_physicsEditor",
]

# Preloaded with the rest, but no enemy class or definition reads a body from it.
UNREAD_SHAPES = {"monster_plant_physicseditor"}
