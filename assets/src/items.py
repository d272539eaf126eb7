"""The six item pictures of the enchant screen, pixel sprites drawn by the set's rules (pixels.py)."""

import math

from pixels import drawn, hexrgb, mix, radial_ground, ramp, smoothstep

ITEM = 48

# Materials, each shadow, base, light, highlight (pixels.ramp).
STEEL = ramp("#3a4250", "#7c8796", "#c2cad4", "#f6f7f2")
BLACK_STEEL = ramp("#101218", "#272c38", "#4a5262", "#a9b1bd")
BRONZE = ramp("#4e2410", "#8e4c1c", "#c98a34", "#f6cf78")
BONE = ramp("#6e4e3a", "#b08e68", "#e2cc9e", "#fbf3da")
RED = ramp("#4a0a10", "#8e1818", "#c8361e", "#f47a46")
GRIP = ramp("#4a2a1c", "#8a5432", "#bc8350", "#e8b878")
BOOT_STEEL = ramp("#141314", "#363334", "#6e6865", "#c4beb4")
LEATHER = ramp("#1c1418", "#3a2a28", "#5e4638", "#8c6c52")
# Glows, four steps each too: light, not a surface; a part in a glow takes the glow's steps in
# place of its material's.
HOT = ramp("#7a1c0c", "#d8461a", "#ff8a2a", "#ffd27a")  # steel glowing red-orange
INSIDE = ramp("#07090a", "#121614", "#1e2421", "#2c3430")  # the dark inside of the helmet
AMBER = ramp("#b0400e", "#f07a1a", "#ffbe46", "#fff2b8")


def shades(letters, material):
    """Legend entries: the letters for a material's shadow, base, light and highlight."""
    return dict(zip(letters, material))


SWORD = [
    "........................",
    "........................",
    "..................4..2..",
    ".................43.21..",
    "................43o21...",
    "...............43o21....",
    "..............43321.....",
    ".............43321......",
    "............43321.......",
    "....4......43321........",
    "....34....43321.........",
    ".....34..43321..........",
    "......3443321...........",
    ".......33321............",
    "........221.............",
    "......cba12.............",
    ".....baa..12............",
    "....cba....12...........",
    "...32.......12..........",
    "..3W32..................",
    "..3221..................",
    "...21...................",
    "........................",
    "........................",
]


def sword():
    """The weapon being enchanted: a long pale sword lying from the bottom-left corner to the
    top-right one, two bevels parted by the ridge, its point a swallowtail of two tines about a
    notch, a crescent guard curving across it, a wrapped grip and a round pommel."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#6a1a14"), hexrgb("#220608"), centre=(1.0, 0.0), reach=1.05)
    return drawn(SWORD, {**shades("1234", STEEL), **shades("abcd", GRIP)}, ground, pixel=2)


# Bone in the amber stone's light, for the limbs next to the grip.
BONE_IN_GLOW = ramp("#824a2d", "#c38851", "#ebc884", "#fcf3d0")

BOW = [
    "........................",
    "........................",
    "...........cb...........",
    "......4433ccn.......4...",
    ".....43221...n.....43...",
    "....4321......n...43c3..",
    "....4321.......n.43cb...",
    "...lkji........43cbb....",
    "...dcba.......43cbbbc3..",
    "...lkji......43cbbbba...",
    "..keWhei....43cbbbba....",
    "..kghgfj333333333333cb..",
    "..jeffei....21abbbba....",
    "...jiii......21abbbba...",
    "...cbba.......21abbbb2..",
    "...jiii........21abb....",
    "....3221.......n.21ab...",
    "....3221......n...21a2..",
    ".....32211...n.....21...",
    "......2211bbn.......2...",
    "...........ba...........",
    "........................",
    "........................",
    "........................",
]


def bow():
    """The bow that takes the sword's place, drawn at full pull: solid bone-white limbs arcing
    down the left side, a red inlay on each just off the grip and red tips flicked outward, a
    round grip set with an amber stone glowing left of the centre, the string two clean lines of
    light from the tips that pass behind the fletching, and the arrow's fletching two big red
    vanes edged white with sawtoothed white-tipped backs filling the right half."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)

    stone = (13.0, 23.0)  # the centre of the stone, art pixel (6, 11), in pixels

    def ground(x, y):
        # The stone's light on the ground: a bright core in a wide, smooth falloff.
        d = math.hypot(x + 0.5 - stone[0], y + 0.5 - stone[1])
        c = base(x, y)
        for colour, strength, radius in ((AMBER[0], 0.6, 16), (AMBER[1], 0.45, 8)):
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    legend = {**shades("1234", BONE), **shades("ijkl", BONE_IN_GLOW), **shades("abcd", RED), **shades("efgh", AMBER),
              "n": hexrgb("#f6e6c4")}
    return drawn(BOW, legend, ground, hairline="n", pixel=2)


ARMOUR = [
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    ".....................333332.....................",
    ".........33333......34443322......33333.........",
    ".......334W44433...3222222211...333333333.......",
    "......34422222333..3222222211..32222222222......",
    ".....3422222222222.3222222211.3222222222112.....",
    "....33222222222111.1111111111.22222222221112....",
    "....3322222222211133333412222211122222221111....",
    "....33222211111bbb333434122222bbb11111111111....",
    "....221111bbbbb33o334334122221o33bbbbb111111....",
    "....11cccc3333322o343334122211o2233333bbba11....",
    "....cc44442222211o3W3334122211o11222223333aa....",
    "...4442222111113o34333341222111o3111112222222...",
    "...2221111333332o34333341222111o2333331111111...",
    "...1114444222221o34333341222111o1222223333111...",
    "..44442222111113334333341222111111111122222222..",
    "..22221111.33333333333341222111111111.11111111..",
    "..1111.....33333333333341222111111111.....1111..",
    "...........23333333333341222111111111...........",
    "............223333333334122211111111............",
    "............222333333334122111111111............",
    "............222233333334122111111111............",
    ".............2222223333312111111111.............",
    ".............2222222233312111111111.............",
    ".............2222221111311111111111.............",
    "..............22111111131111111111..............",
    "..............21111111zyyx1111111...............",
    ".............gggggggggyffwgggggggcb.............",
    ".............fffffffffyffwffffffcdba............",
    ".............eeeeeeeeexwwweeeeeecbba............",
    "............3cb444443333333222obbabba...........",
    "............3ba222222222222222ocbaccba..........",
    "............111111111111111111ocdaccba..........",
    "...........3cb444443333333332ocdbaccbab.........",
    "...........3ba222222222222222ocdbaccbaca........",
    "...........111111111111111111ocdbacdbaca........",
    "..........3cb4444433333333332ocdbacdbacba.......",
    "..........3ba2222222222222222ocdbaccdbaca.......",
    "..........111111111111111111occdbaccbbacba......",
    ".........3cb4444433333333333occdbaccbbacba......",
    ".........3ba2222222222222222occcbaccbbaccba.....",
    ".........1111111111111111111occbbacbbbacbba.....",
    "........3cb44444333333333333oabbaoabbaoaba......",
    "........3ba222222222222222222obaooobaoooa.......",
    "........1111111111111111111111oo111oo111........",
]


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame, the
    one large item (96 x 96, 48 x 48 art pixels): a rounded cap over two lames on each shoulder,
    trimmed in red along the cap's rim; a gorget; a breastplate parted by a ridge down its
    middle, the left half lit with a streak of light round the chest's curve, the right half in
    shadow and the lower part turning under toward the waist; a belt with a bronze
    buckle; and a skirt of five lames, a red rivet at the left end of each, reaching the bottom
    edge. Black and dark grey with pale highlights; a red cloth in three folds hangs from a knot
    at the belt's right end."""
    ground = radial_ground(96, 96, hexrgb("#4c8a3c"), hexrgb("#0d2410"), centre=(1.0, 0.0), reach=1.25)
    legend = {**shades("1234", BLACK_STEEL), **shades("abcd", RED), **shades("efgh", LEATHER), **shades("wxyz", BRONZE)}
    return drawn(ARMOUR, legend, ground, edges="b", pixel=2)


HELMET = [
    "........................",
    "........................",
    "........................",
    "..........bccb..........",
    "........bccddccb........",
    ".......bcddddcccb.......",
    "......bcdddWcccbba......",
    ".....bccddcccbbbbaa.....",
    ".....bcddcccbbbbbbaa....",
    "....bcccccccbbbbbbaa....",
    "....bbccccbbbbbbbbbaa...",
    "...bbbbbbbbbbbbbbbbaa...",
    "...aiiiiiiiacdccdccba...",
    "..cddddddddWoccccccbba..",
    "...bccccccbbaobbbbbbba..",
    "....abbbbbbaiioaaaaaaa..",
    ".....aaaaaaiiiocccccba..",
    "..........iiiiobbbbbba..",
    "...........iiiobbbbbba..",
    "..............aaaaaaaa..",
    "........................",
    "........................",
    "........................",
    "........................",
]


def helmet():
    """A bronze helmet in side view, facing left: a tall round dome lit from above over a brow
    band with its rivets, the visor jutting forward under a closed eye slit, and behind the
    dark face opening a neck guard of two lames hanging down and flaring to the right."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    return drawn(HELMET, {**shades("abcd", BRONZE), **shades("ij", INSIDE[:2])}, ground, pixel=2)


GAUNTLET = [
    "........................",
    "........................",
    "...............hg.......",
    "..............gff.hg....",
    ".............feeohgfo...",
    ".......3....43eogffo....",
    ".......43...42ofeeohg...",
    ".......43...4343eogff...",
    "........42.43332ofee....",
    "........32o4333243e.....",
    ".........43o422222......",
    "........o433o22122......",
    ".......43o422o11........",
    ".......433o221o.........",
    ".......3422o11..........",
    "....443o2221o...........",
    "..443332o111............",
    "...433221...............",
    "....32221...............",
    ".....3211...............",
    "......21................",
    ".......2................",
    "........................",
    "........................",
]


def gauntlet():
    """A slender plated gauntlet lying from the lower left to the upper right: a flared cuff,
    the wrist, three lames over the forearm and the back of the hand, the thumb raised apart,
    and three long fingers whose plates glow red-orange toward their tips, lighting the ground
    round them."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#0c2a26"), centre=(0.85, 0.15), reach=1.0)

    def ground(x, y):
        d = math.hypot(x + 0.5 - 36, y + 0.5 - 11)
        return mix(base(x, y), hexrgb("#ff7a2a"), 0.45 * (1 - smoothstep(d / 16)))

    return drawn(GAUNTLET, {**shades("1234", STEEL), **shades("efgh", HOT)}, ground, pixel=2)


# The boots' leather, a near-black barely warm, so the two materials part by value and the
# red trim bleeding into it through the JPEG's colour sampling leaves it dark, not brown.
BOOT_LEATHER = ramp("#121013", "#282124", "#413634", "#5f4f47")
# Their plate, cooler and a step lighter than the leather so metal never reads as leather.
GREAVE = ramp("#262b36", "#4a5262", "#7f8a9a", "#d4dae2")

# The far boot is the near one set back four rows and twelve columns, its toe behind the
# near ankle; the red bands start on even rows so the JPEG's 2 x 2 colour sampling keeps them red.
BOOTS = [
    "................................................",
    "................................................",
    "................................................",
    "............................33333333333.........",
    "..........................44eeeeeeeeeee33.......",
    ".........................4W444444433333221......",
    ".........................oogggggggffffffee......",
    "................33333333333oofffffffffeee.......",
    "..............44eeeeeeeeeee33occcccccbbb........",
    ".............4W444444433333221obbbbbbaaa........",
    ".............hggggggggffffffeeo21oggfffe........",
    "..............ffffffffffffeeeo321oggfffe........",
    "...............ddccccccccbbbo43221oggfffe.......",
    "...............ccbbbbbbbbaaao32221oggffffe......",
    "................34321oggfffeo32241oggffffe......",
    "................34321oggfffeo322121oggfffe......",
    "................343221oggfffeo22221occcccb......",
    "...............3W32221oggffffeo2221obbbbba......",
    "...............3432241oggffffeo2221oggfffe......",
    "...............34322121oggfffeo2221oggfffe......",
    "...............34322221occcccbo221oggffffe......",
    "...............34322221obbbbbao221oggfffe.......",
    "...............34322221oggfffeo221oggfffe.......",
    "...............34322221oggfffeo421oggffe........",
    "...............3432221oggffffeo121oggffe........",
    "................343221oggfffeo321oggffe.........",
    "................343221oggfffeo431oggffe.........",
    "................343421oggffe.343oggffe..........",
    "................343121oggffe.343oggffe..........",
    "................34321oggffe..343oggffe..........",
    ".................3431oggffe..dccccccbb..........",
    ".................343oggffe...cbbbbbbaa..........",
    ".................343oggffe..hgggggggfee.........",
    ".................343oggffeofffffffffffee........",
    ".................dccccccbbofffffffffffeee.......",
    ".................cbbbbbbaaofffffffffffeee.......",
    "................hgggggggfeeoffffffffffeee.......",
    "..............44ogggffffffeeoefffffffeeee.......",
    "............4W33ogggffffffeeeoeeeeeeeeeee.......",
    "..........4433222ogfffffffeee.....ccccccc.......",
    "........443322222offffffffeee.....bbbbbbb.......",
    ".......4332222222offfffffeeee.....aaaaaaa.......",
    "......432222111111oeeeeeeeeee...................",
    ".......11111111111o...ccccccc...................",
    "........dccccccccc....bbbbbbb...................",
    ".........bbbbbbbba....aaaaaaa...................",
    "................................................",
    "................................................",
]


def boots():
    """A pair of tall slim boots standing side by side, toes to the left, the far one set a
    little back: a flared leather cuff at the knee, its open top ringed in white steel, a steel
    greave down each shin, lit along its front edge, the leather calf behind it swelling and
    narrowing to a slim ankle; red bands under the cuffs, round calf and ankle and along the
    soles; a long pointed steel toe cap, and a heel parted from the sole by the arch."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#5aa898"), hexrgb("#12403a"), centre=(0.5, 0.45), reach=0.9)
    legend = {**shades("1234", GREAVE), **shades("efgh", BOOT_LEATHER), **shades("abcd", RED)}
    return drawn(BOOTS, legend, ground)
