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
LEATHER = ramp("#1c1418", "#3a2a28", "#5e4638", "#8c6c52")
INSIDE = ramp("#07090a", "#121614", "#1e2421", "#2c3430")  # the dark inside of a helmet or a collar
AMBER = ramp("#b0400e", "#f07a1a", "#ffbe46", "#fff2b8")


def shades(letters, material):
    """Legend entries: the letters for a material's shadow, base, light and highlight."""
    return dict(zip(letters, material))


SWORD = [
    "................................................",
    "................................................",
    "................................................",
    ".......................................4........",
    ".......................................3........",
    "......................................42........",
    ".....................................432........",
    "....................................432.........",
    "....................................432.........",
    "...................................432....4434..",
    "..................................4332..4431....",
    ".................................4332214321.....",
    "................................4332132211......",
    "...............................433213221........",
    "..............................433213221.........",
    ".............................433213221..........",
    "............................433213221...........",
    "...........................433213221............",
    "..........................433213221.............",
    ".........................433213221..............",
    "........................433213221...............",
    ".......................433213221................",
    "......................433213221.................",
    "............4........433213221..................",
    "............42......433213221...................",
    "............42.....433213221....................",
    "............432...433213221.....................",
    "............432..433213221......................",
    "............3332o33213221.......................",
    ".............332o3213221........................",
    ".............3332o13221.........................",
    "..............2332o221..........................",
    ".............o22334oo...........................",
    "............bdo223344...........................",
    "...........ddaco1223344.........................",
    "..........daccabo.1122344.......................",
    ".........bdcabba....111123......................",
    "........ddacbaa.................................",
    ".......daccaba..................................",
    ".....332cabba...................................",
    "....34432baa....................................",
    "...34W4322a.....................................",
    "...3443221......................................",
    "...3332211......................................",
    "....22211.......................................",
    ".....211........................................",
    "................................................",
    "................................................",
]


def sword():
    """The weapon being enchanted: a long pale sword lying from the bottom-left corner to the
    top-right one, a bright edge over a lit bevel and a darker one, a fuller down its middle that
    runs into the notch of a swallowtail point, two even tines flaring a little apart, each with
    an edge in the light; a crescent guard curving across it, horns toward the point; a
    leather-wrapped grip and a heavy round pommel."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#6a1a14"), hexrgb("#220608"), centre=(1.0, 0.0), reach=1.05)
    return drawn(SWORD, {**shades("1234", STEEL), **shades("abcd", GRIP)}, ground)


# Bone in the amber stone's light, for the limbs next to the grip.
BONE_IN_GLOW = ramp("#824a2d", "#c38851", "#ebc884", "#fcf3d0")

BOW = [
    "................................................",
    "................................................",
    ".....................ddc........................",
    ".......................dccba....................",
    "......................443cba....................",
    ".....................433211n....................",
    "...................443211..nn...................",
    "..................443211....nn...........4......",
    ".................443211......nn.........43......",
    "................443211........nn...4...433......",
    "...............443211..........nn.43..4333......",
    "...............43221.........4..n433.43cca......",
    "..............433211.........3..433343ccca......",
    ".............lkkjii.........43.43ccc3cccca......",
    ".............lkkjii.........3343cccaccccca......",
    "............lkkjii.........4cc3ccccaccccca......",
    "............lkkjii.........3caccccacccccca......",
    "............lkkjji........4ccaccccacccccca......",
    "...........dddccba........3babbbbabbbbbbba......",
    "......ss...ddcccba.......4bbabbbbabbbbbbba......",
    ".....srr...dccbbba.......3babbbbbbbbbbbbba......",
    "....srrr...ccbbbaa......4bbabbbbbbbbbbbbba......",
    "...Wrrrrs.oooooooo..............................",
    "..srrrrrrzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzdc..",
    "..pqqqqqqryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyba..",
    "...pqqqqp.oooooooo..............................",
    "....pqqq...baghgaa......3aaaaaaaaaaaaaaaaa......",
    ".....pqq...bgWhgfa.......2babbbbbbbbbbbbba......",
    "......pp...bgggffa.......3bbabbbbabbbbbbba......",
    "...........bfggfea........2caccccaccccccca......",
    "...........bafeeaa........3ccaccccacccccca......",
    "...........cbbbbaa.........2caccccacccccca......",
    "............kkjjji.........3cc2ccccaccccca......",
    ".............kjjjji.........2232cccaccccca......",
    ".............kjjjji.........32.32ccc2cccca......",
    "..............kjjjii.........2..322232ccca......",
    "...............32221.........3...322.32cca......",
    "...............322221.............32..3222......",
    "................322221........nn...3...322......",
    ".................222221......nn.........32......",
    "..................122221....nn...........3......",
    "...................112232..nn...................",
    ".....................1123can....................",
    "......................112cba....................",
    ".......................cbbaa....................",
    ".....................bba........................",
    "................................................",
    "................................................",
]


def bow():
    """The bow that takes the sword's place, drawn at full pull: solid bone-white limbs arcing
    down the left side with red tips curled forward, a red grip set with an amber stone glowing
    left of the centre, the string a line of light from each tip that runs behind the fletching
    to the nock, and the nocked arrow: a steel head clear of the grip, and two big vanes of
    three white-edged saw teeth each, red, filling the right half."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)

    stone = (14.5, 28.5)  # the centre of the stone, in pixels

    def ground(x, y):
        # The stone's light on the ground: a bright core in a wide, smooth falloff.
        d = math.hypot(x + 0.5 - stone[0], y + 0.5 - stone[1])
        c = base(x, y)
        for colour, strength, radius in ((AMBER[0], 0.6, 16), (AMBER[1], 0.45, 8)):
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    legend = {**shades("1234", BONE), **shades("ijkl", BONE_IN_GLOW), **shades("abcd", RED), **shades("efgh", AMBER),
              **shades("pqrs", STEEL), **shades("wxyz", GRIP), "n": hexrgb("#f6e6c4")}
    return drawn(BOW, legend, ground, hairline="n")


# The dark grey of the shoulder and skirt plates, a step lighter than the black cuirass so
# the lames stay apart from it.
PLATE_GREY = ramp("#1c1f27", "#383d49", "#636a78", "#c6cacb")

ARMOUR = [
    "................................................",
    "................................................",
    "................................................",
    "...................6777777766...................",
    ".................78kkkkkkkkkkkk66...............",
    "................78jjjjjjjjjjjj665...............",
    "...............787iiiiiiiiiiii665...............",
    "...............676iiiiiiiiiiii555...............",
    "..........7777.6667iiiiiiiiii5555.7776..........",
    "........7888777o5677888887776655.o788776........",
    "......788W887766o5c666666666655o6788776655......",
    ".....78887766665o33333341222211o67776666655.....",
    "....677776666655o3344W4412221111566666666555....",
    "....6666666655ooo343333412111111oo6666666555....",
    "....5666665c5o6o2433323411111111o6o5b5666655....",
    "....555555ooo75o2433223411111111o56ooo555555....",
    "....8ooooo76665o2332223411111111o56666ooooo6....",
    "...778877766655o2222213411111111o556666666666...",
    "...766c6665555o222221114111111111o5555666b556...",
    "...6566665555oo222111224111111111oo5555666555...",
    "...5o55555ooo6o222222224111111111o6ooo55555o5...",
    "...88ooooo7665o222222224111111111o5666ooooo66...",
    "..777887776665o222222223111111111o566666666666..",
    "..6666c6665555o222222223111111111o5555666b5555..",
    "...5566665555oo222222223111111111oo5555666555...",
    ".....55555.....111111113111111112.....55555.....",
    "..............1111111113111111112...............",
    "...............11111111311111112................",
    "...............33333333312222222................",
    "................111111131111111.................",
    "...............gggggggyzzygggggocdbo............",
    "...............fffffffyooxfffffobcao............",
    "...............eeeeeeexxxweeeeeocbbao...........",
    "..............8888877777776666ocdbaba...........",
    "..............77c6666666655555ocdbacba..........",
    "..............6555555555555555ocdbacba..........",
    ".............88888877777776666ocdbacbaa.........",
    ".............77c66666666655555ocdbbacba.........",
    ".............66555555555555555ocdbbacbba........",
    "............888888777777776666ocdcbacbba........",
    "............77c666666666655555ocdcbaacbba.......",
    "............665555555555555555ocdcbaacbba.......",
    "...........888888877777777666occdcbaacbba.......",
    "...........77c666666666665555occdcbaacbba.......",
    "...........665555555555555555occdcbaacbba.......",
    "..........8888888777777777766occdcbaacbba.......",
    "..........77c6666666666665555.ccdc..acbb........",
    "..........6655555555555555555..cd....cb.........",
]


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame, the
    one large item (96 x 96, 48 x 48 art pixels): a collar round the dark neck opening; on each
    shoulder a domed cap over two lames sagging round the arm, red rivets along them; a black
    breastplate parted by a ridge down its middle, the left breast lit with a curve of light,
    the right in shadow, narrowing to the waist; a belt with a bronze buckle; a skirt of five
    lames flaring to the bottom edge, a red rivet at the left end of each; and a red cloth in
    folds hanging from a knot at the belt's right end over the lames' right ends."""
    ground = radial_ground(96, 96, hexrgb("#4c8a3c"), hexrgb("#0d2410"), centre=(1.0, 0.0), reach=1.25)
    legend = {**shades("1234", BLACK_STEEL), **shades("5678", PLATE_GREY), **shades("abcd", RED),
              **shades("efgh", LEATHER), **shades("ijkl", INSIDE), **shades("wxyz", BRONZE)}
    return drawn(ARMOUR, legend, ground, edges="b", pixel=2)


# Browner and less yellow than BRONZE, so the helmet reads as aged bronze, not gold.
HELMET_BRONZE = ramp("#3a1a16", "#7a4126", "#b8743c", "#eebd7e")

HELMET = [
    "................................................",
    "................................................",
    "................................................",
    ".......................ccccb....................",
    "....................ccddddcbbbb.................",
    "..................ccddddddcbbbbba...............",
    ".................ccdddWWddcbbbbbaa..............",
    "................ccddddddddcbbbbbaaa.............",
    "...............cccddddddddcbbbbbbaaa............",
    "..............ccccdddddddccbbbbbbaaab...........",
    "..............cccccdddddcccbbbbbbbaaab..........",
    ".............cccccccdddcccccbbbbbbaaab..........",
    ".............cccccccccccccccbbbbbbbaaab.........",
    "............cccccccccccccccbbbbbbbbaaab.........",
    "............ccccccccccccccbbbbbbbbbbaaab........",
    "............ccccccccccccbbbbbbbbbbbbaaab........",
    "...........cccccccccccbbbbbbbbbbbbbbbaaab.......",
    "...........bcccccccccbbbbbbbbbbbbbbbbaaab.......",
    "...........bbcccccccbbbbbbbbbbbbbbbbbaaab.......",
    "...........bbbcccccbbbbbbbbbbbbbbbbbbbaaab......",
    "...........aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa......",
    ".........cddddddddddddddddddcccccccccccccbb.....",
    ".........cbbbbdcbbbbdcbbbbdcbbbbdcbbbbdcbba.....",
    ".........cbbbbcabbbbcabbbbcabbbbcabbbbcabba.....",
    ".........baaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.....",
    "......cccciiiiiiiiiiiiiiiiiibbbboaaaaaaaa.......",
    "....ccccciiiiiiiiiiiiiiiiiicbbbbocccccbbba......",
    "...ccddddddddddddddddddddddcccbboccccbbbaa......",
    "...cccccccccccccccccccccccccccdcoccbbbbbbaa.....",
    "...bccccccccccccccccccccccccdcabobbbbbbbbaa.....",
    "....dddddddddddddddddddddddcccabobbbbbbbbaaa....",
    ".....bbbbbbbobbobbobbobbobbbbbbboaaaaaaaaaaa....",
    ".......abbbbobbobbobbobbobbbbbbboooooooooooo....",
    ".........aaaaaaaaaaaaaaaaaaaaaaaodddddddcbb.....",
    "............aaaaaaaaaaaaaaaaaaaaoccccccccbbba...",
    "...............aaaaaaaaaaaaaaaaooccccccbbbbba...",
    "...............iiiiiiiiiiiiicbbbbccccccbbbbbba..",
    "...............iiiiiiiiiiiijcbbbbbbbbbbbbbbbba..",
    "...............ciiijjjjjjjkkcbbbbbbbbbbbbbbbaa..",
    "................cjjjkkkkkkkkcbbbbbbbbbbbbbbbaa..",
    ".................cbbkkkkkkkkcbbbbbbbbbbbbbbaaa..",
    "...................abbbbbbbbbbbbbbbbbbbbbbbaaa..",
    ".....................aaaaaaaaaaaaaabbbbbbbbaaa..",
    "...................................aaaaaaaaaaa..",
    ".........................................aaaaa..",
    "................................................",
    "................................................",
    "................................................",
]


def helmet():
    """A bronze helmet in side view, facing left: a tall round dome lit from the top left over
    a riveted brow band; under the eye slit the visor plate juts far to the left, pierced by a
    row of breathing holes; under it the dark hollow of the helmet shows, and behind it the
    neck guard hangs in two broad lames flaring to the right."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    # the inside takes INSIDE's lighter three steps: the darkest would merge with the outline
    legend = {**shades("abcd", HELMET_BRONZE), **dict(zip("ijk", INSIDE[1:]))}
    return drawn(HELMET, legend, ground, pixel=1)


# Pale steel with room below its highlight, so the plates keep their mid-tones; the same
# steel in the fingers' red light; and the fingers' heat, red at the knuckles to
# yellow-white at the tips.
GAUNTLET_STEEL = ramp("#3c4552", "#7d8897", "#b4bdc8", "#e6e9ea")
WARM_STEEL = ramp("#4a4250", "#9a8c86", "#dcc2a4", "#fce6c0")
HEAT = ramp("#a2220e", "#e8561a", "#ffa13a", "#fff0b2")

GAUNTLET = [
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    ".................................h....h.........",
    "................................hhg..hhh........",
    "...............................ehhg..hhg........",
    ".....................443.......geg..hhg.........",
    "....................34437.....ggf..geg...h......",
    "....................34327....ogf..ggf..hhhg.....",
    "....................33226...ffof.ggf..hhhg......",
    "....................32216...ffe.ogff.gehg.......",
    "....................ooooo..ffe.ffof.ggge........",
    "...................444327oeee.fffe.gggf..hh.....",
    "...................433216o8eofffe.fogf..hhgg....",
    "...................332216o88eefe.fffo.geegg.....",
    "...................332211o777ee.ffee.ggge.......",
    "...................332211o7777.efee.oggf........",
    "...................32211o377777eeeoffof.........",
    "....................4444o1266677.offe...........",
    "....................33333o1266666eee............",
    "...................3333333o1266666e.............",
    ".................44o3333333o1166666.............",
    ".................444o2122333o1155...............",
    "................33333o2122222o11................",
    "...............3333333o2122222o.................",
    "...............o3333333o1112222.................",
    "...............3o2122233o1111...................",
    ".............4o22o2122222o1.....................",
    "...........4444o22o2122222......................",
    "..........333333o21o111122......................",
    "........4o3333333o11o111........................",
    "......3444o2333333o11o1.........................",
    ".....o33334o2222222o............................",
    "....44o33333o2222222............................",
    ".....44o23333o22222.............................",
    "......44o22233o1111.............................",
    ".......44o22222o11..............................",
    "........43o22222o...............................",
    ".........33o12222...............................",
    "..........33o111................................",
    "...........32o11................................",
    "............22o.................................",
    ".............2..................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def gauntlet():
    """A slender plated gauntlet lying from the lower left to the upper right: a flared cuff,
    the wrist, overlapping lames over the forearm and the back of the hand, the thumb raised
    apart, and four jointed fingers heated red-orange, yellow-white at their tips, their light
    falling warm on the knuckles and blooming on the ground round them."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#0c2a26"), centre=(0.85, 0.15), reach=1.0)

    def ground(x, y):
        d = math.hypot(x + 0.5 - 38, y + 0.5 - 10)
        return mix(base(x, y), hexrgb("#ff7a2a"), 0.5 * (1 - smoothstep(d / 17)))

    legend = {**shades("1234", GAUNTLET_STEEL), **shades("5678", WARM_STEEL), **shades("efgh", HEAT)}
    return drawn(GAUNTLET, legend, ground)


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
