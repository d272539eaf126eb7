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


# Steel in the red glow, for the tines nearest it.
STEEL_IN_GLOW = ramp("#423f4c", "#868692", "#cac8cc", "#f9f6ee")

SWORD = [
    "................................................",
    "................................................",
    "................................................",
    "......................................h.........",
    ".....................................h..........",
    "....................................hf..........",
    "...................................hgf..........",
    "...................................hf...........",
    "..................................hgf...........",
    ".................................hgf........g...",
    ".................................hgf.....hhf....",
    "................................hgf....hhfe.....",
    "...............................hggf..hhfee......",
    "...............................hgf.hhffe........",
    "..............................hgf.hffee.........",
    ".............................hggohffe...........",
    "............................43goffee............",
    "...........................433offe..............",
    ".............n............433o22e...............",
    "............nl...........433o221................",
    "............nml.........4334221.................",
    "............nml........4334221..................",
    "............nmml......4334221...................",
    "............nmml.....4334221....................",
    "............nmmml...4334221.....................",
    ".............nmmml.4334221......................",
    ".............nmmmmlo34221.......................",
    "..............nmmmmlo221........................",
    "...............nmmmmmo1.........................",
    "...............onmmllm..........................",
    "...............3omllllm.........................",
    "..............ac2okllllm........................",
    ".............dcab2okllllmm......................",
    "............dacba...klllllmm....................",
    "...........accaa.....kklllllmk..................",
    "..........dcaba........kkkkkk...................",
    ".........dacba..................................",
    ".......44ccaa...................................",
    ".....33o43ba....................................",
    "....3443o22.....................................",
    "...34W432o1.....................................",
    "...344322.......................................",
    "...333221.......................................",
    "...222211.......................................",
    "....1111........................................",
    "................................................",
    "................................................",
    "................................................",
]


def sword():
    """The weapon being enchanted, corner to corner: a long pale blade, a bright edge and a lit
    bevel toward the light, a ridge, a dark bevel away from it, whose ridge turns into a dark
    line that opens into a narrow V, parting two mirrored tines that run on to sharp points in
    the glow; a crescent guard near the middle, horns toward the point, lit on the upper horn
    and shaded on the lower; a short wrapped grip, a steel collar and a round steel pommel."""
    # Dark maroon rather than black, so the outline still parts the sword from the ground.
    ground = radial_ground(ITEM, ITEM, hexrgb("#702014"), hexrgb("#360b0e"), centre=(1.0, 0.0), reach=1.2)
    return drawn(SWORD, {**shades("1234", STEEL), **shades("efgh", STEEL_IN_GLOW), **shades("abcd", GRIP), **shades("klmn", STEEL)}, ground)


# Bone in the amber stone's light, for the limbs next to the grip.
BONE_IN_GLOW = ramp("#824a2d", "#c38851", "#ebc884", "#fcf3d0")

BOW = [
    "................................................",
    "................................................",
    "................................................",
    ".........................444ccb43.43.43.........",
    "......................444333cbb44444443332......",
    "...................444333221bbabbbaa............",
    "................44433221....baa.n...............",
    "...............433221............n..............",
    "..............443221..............n.............",
    ".............443221...............n.............",
    ".............44321.................n............",
    "............443221..................n...........",
    "............44321...............44..n...........",
    "...........443221.............43cbb..n..........",
    "...........443221...........43cbba33..n.........",
    "...........443221..........43cbba.....n.........",
    "...........443221.........43cbba333....n........",
    "...........dddccba.......43cbba333333...n.......",
    "...........dccbbba......43cbba3322......n.......",
    ".......ss..dccbbba.....43cbba3332333.....n......",
    "......srr..ccbbbaa....43cbba33323333333...n.....",
    ".....srrr..cbbbaaa....22abaa22222211......n.....",
    "....Wrrrrs.ooooooo......................443n....",
    "...srrrrrrzzzzzzzzzzzzzzzzzzzzzzzzzzzzcc43on....",
    "...pqqqqqqyyyyyyyyyyyyyyyyyyyyyyyyyyyybb32on....",
    "....pqqqqp.ooooooo......................221n....",
    ".....pqqq..jjhhhji....22abaa22222211......n.....",
    "......pqq..jhooogi....43cbba33323333333...n.....",
    ".......pp..hoghfog.....43cbba3332333.....n......",
    "...........hohWgog......43cbba3322......n.......",
    "...........hoghfog.......43cbba333333...n.......",
    "...........hoffeog........43cbba333....n........",
    "...........jhooogi.........43cbba.....n.........",
    "...........jjhhgii..........43cbba33..n.........",
    "...........kjjiii.............43cbb..n..........",
    "...........443221...............44..n...........",
    "............443221..................n...........",
    "............443221.................n............",
    ".............443221...............n.............",
    "..............443221..............n.............",
    "...............433221............n..............",
    "................44333221....ccb.n...............",
    "...................333322211cbbccbbb............",
    "......................222211bba33333332221......",
    ".........................211baa32.32.32.........",
    "................................................",
    "................................................",
    "................................................",
]


def bow():
    """The bow that takes the sword's place, drawn at full pull: bone-white limbs arcing down
    the left side, thick at the grip and tapering to tips that flick back outward, lit along
    their outer curve; red caps at the tips, each throwing a small saw-toothed bone spur to the
    right; a red grip above the arrow and an amber stone set in the bone below it, its bright
    core ringed by a hard band of its light on the bone and a smooth glow on the ground; the
    string one line of light from each tip to the nock; and the nocked arrow: a steel head clear
    of the grip, a red collar and a forked bone nock on the string, and two swept bone-white
    vanes, one above the shaft and one below, each with a bold red band and a saw-toothed
    trailing edge."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)

    stone = (14.5, 29.5)  # the centre of the stone, in pixels

    def ground(x, y):
        # The stone's light on the ground: a bright core in a wide, smooth falloff.
        d = math.hypot(x + 0.5 - stone[0], y + 0.5 - stone[1])
        c = base(x, y)
        for colour, strength, radius in ((AMBER[0], 0.7, 22), (AMBER[1], 0.75, 13), (AMBER[2], 0.5, 8)):
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    legend = {**shades("1234", BONE), **shades("ijkl", BONE_IN_GLOW), **shades("abcd", RED), **shades("efgh", AMBER),
              **shades("pqrs", STEEL), **shades("wxyz", GRIP), "n": hexrgb("#fff4dc")}
    return drawn(BOW, legend, ground, hairline="n")


# The dark grey of the shoulder and skirt plates, a step lighter than the black cuirass so
# the lames stay apart from it.
PLATE_GREY = ramp("#1c1f27", "#3a404c", "#6e7684", "#dcdfdc")
# The breastplate: a mid grey between the black steel and the plates, so its two domes can
# carry light and shadow and the chest does not sink into one dark mass.
CUIRASS = ramp("#161920", "#353b47", "#555e6d", "#a3acb8")

ARMOUR = [
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "........................................888887777777777o........................................",
    "....................................88877777666666557766677o....................................",
    ".................................8887766666655kkkkkk5555556677o.................................",
    "................................88776655555555kkkkkkkkkkkk55666o................................",
    "..............................77o777555jjjjjjjjjjjjjjjjjjkkk776o7o..............................",
    "............................7777o777755iiiiiiiiiiiiiiiiii888777o777o............................",
    "..........................7777888oo7777777iiiiiiiiiiii8887755oo777777o..........................",
    "........................77778888777oooo777777777777777766oooo7777788777o........................",
    "......................7777888777777776oooooooooooooooooooo666777777788777o......................",
    ".....................77788877777777766orrrrqqqqsprrrrrrrro6666777777778877o.....................",
    "...................777888777777777666oorrrrqqqqsprrrrrrrroo66667777777778877o...................",
    "..................777887777777777666orrrrrrqqqqsprrrrrrrrrro66667777777778877o..................",
    ".................777887777777777666orrrrrrrqqqqsprrrrsssrrrro66667777777778877o.................",
    "................777887777777777666orssrrrrrqqqqsprrrssWssrrrro66667777777778877o................",
    "...............777887777777777666orsWssrrrrqqqqsprrrsWssssrrrro66667777777777777o...............",
    "..............777887777777777666orsWsssrrrqqqqqsprrrssssssrrrqqo66666777777777777o..............",
    ".............777887777777777666orssssssrrrqqqqqsprrrsssssrrrrqqqo66666777777777777o.............",
    "............777887777777777666orrsssssrrrqqqqqqsprrrrssssrrrqqqqqo66666777777777777o............",
    "...........777887777777777cc6orrsssssrrrrqqqqqqsprrrrsssrrrrqqqqqqo66c66777777777777o...........",
    "..........77788777777777ccbborrrssssrrrrqqqqqqpsprrrrrsrrrrqqqqqqqqo6bcc6777777777777o..........",
    "..........7778777777777cbbborrrrrssrrrrrqqqqqqpsprrrrrrrrrqqqqqqqqppobbbc667777777777o..........",
    ".........7777777777777cbbboorrrrrrrrrrrqqqqqqqpsprrrrrrrrqqqqqqqqqppoobbbc777777777777o.........",
    "........777777777777ccbboo7orrrrrrrrrrqqqqqqqppsprrrrrrrqqqqqqqqqpppo7oobbcc66777777777o........",
    "........7777777777ccbbbo777orrrrrrrrrrqqqqqqqppsprrrrrrqqqqqqqqqqpppo777obbbcc677777777o........",
    ".......777777777ccbbbbo77755orrrrrrrrqqqqqqqpppsprrrrrqqqqqqqqqqpppo55777obbbbcc77777777o.......",
    ".......77777777cbbbboo77755oorrrrrrrqqqqqqqqpppsprrrqqqqqqqqqqqqpppoo55777oobbbbc6777777o.......",
    ".......777cccccbbboo777755o7orrrrrrqqqqqqqqppppspqqqqqqqqqqqqqqppppo7o557777oobbbccccc77o.......",
    "......ccccbbbbbboo777755oo77orrrrqqqqqqqqqpppppspqqqqqqqqqqqqqpppppo77oo557777oobbbbbbccco......",
    "......bbbbbbbbbo7777755o77755orqqqqqqqqqqppppppspqqqqqqqqqqqqpppppo55777o5577777obbbbbbbbo......",
    "......bbbbooooo7777555o7777oooqqqqqqqqqqqpppppprpqqqqqqqqqqqppppppooo7777o5557777ooooobbbo......",
    "......oooo8877777555oo7777o77oqqqqqqqqqqppppppprpqqqqqqqqqqpppppppo67o7777oo5557777777oooo......",
    "........7777777755oo77755o777.qqqqqqqqqpppppppprpqqqqqqqqqpppppppo.677o55777oo557777777o........",
    "........77776666oo777755o7755.qqqqqqqpppppppppprpqqqqqqqqppppppppo.5577o557777oo5555777o........",
    "........o666655o777755oo777oo.qqqqqqppppppppppprpqqqqqqppppppppppo.oo777oo557777o555555o........",
    ".........oooooo777555o7777o...ooqqppppppppppppprpppppppppqqqqqqqoo...o7777o555777oooooo.........",
    "..........887777775oo7777o.....4oooooooqqqqqqqqrpqqqqqqqqoooooooo.....o7777oo57777777o..........",
    "..........77777555o77755o......44444444oooooooooooooooooo3222222o......o5577757757777o..........",
    "..........o66665o77777oo.......344444444444444444443333333222111o.......oo77777o55555o..........",
    "...........ooooo77755o.........333333334433333333333222221111111o.........o55777ooooo...........",
    "............8887755oo..........333333333333322222222221111111111o..........oo557777o............",
    "............77775oo............333333333333322222222221111111111o............oo5777o............",
    "............oo55o..............33333333333332222222222111111ooooo..............o55oo............",
    "..............oo.............ggoooooooooo33322222222221ooooodcccooo.............oo..............",
    ".............................fffffffffgggoooozzzzyyooooffoodcccbboo.............................",
    ".............................fffffffffffffffozffffxofffffoccccbbaao.............................",
    ".............................fffffffffffffffoyffffxofffffoobbbbaaoao............................",
    ".............................eeoooeeffffffffoyyyxxxoffffffooaaaaooao............................",
    "...............................888oooooooooooooooooooooooooaooooabaao...........................",
    "..............................8888888888888888888887777777occccbbbbao...........................",
    "..............................7777888888888888888877777777occccbbbbaao..........................",
    ".............................77777777777778888888877777777occbaccabcbo..........................",
    "............................777777777777777777777777776666occbaccaaccao.........................",
    "............................7777777777777777777766666666655ocbaccbaccbo.........................",
    "...........................77777777777777777777666666666655ocbadcbadcbao........................",
    "...........................66666777777777777776666666666655ocbadcbabccao........................",
    "............................6666666666666677766666666655555ocbabccabccbao.......................",
    "...........................oooooo66666666666655555555555555ocbabccaadcbao.......................",
    "...........................77777oooooooooo665555555555oooooocbabccbadccaao......................",
    "..........................777777777777777oooooooooooooo77777obabccbabccbao......................",
    "..........................7777777777777777777777777777766665obaadcbabdcbaao.....................",
    ".........................77777777777777777777777666666666665obaadcbaadccaao.....................",
    "........................777777777777777777777776666666666665ocaadccaadccbabo....................",
    "........................666666777777777777777766666666666655ocaadccbabccbaao....................",
    ".........................66666666666666667777666666666655555ocaadccbabdccbabo...................",
    "........................ooooooo666666666666655555555555555555obabccbaadccbaao...................",
    "........................777777ooooooooooo66655555555555ooooooobabccbaadccbaabo..................",
    ".......................777777777777777777oooooooooooooo777777obabdcbaabccbbabo..................",
    ".......................77777777777777777777777777777777766665obabdccbabdccbaabo.................",
    "......................777777777777777777777777766666666666665obabdccbaadccbaabo.................",
    "......................777777777777777777777777766666666666665obaadccbaadccbbabbo................",
    ".....................66666667777777777777777776666666666666555oaadccbaabdccbaabo................",
    "......................6666666666666666667777766666666666555555oaadccbaabdccbaabbo...............",
    ".....................ooooooo6666666666666666555555555555555555oaabccbbaadccbbaabo...............",
    ".....................7777777oooooooooooo6665555555555555oooooooaabcccbaadcccbaabbo..............",
    "....................77777777777777777777oooooooooooooooo777777oaabdccbaabdccbaabbo..............",
    "....................777777777777777777777777777777777777766666oaabdccbaabdccbbaabbo.............",
    "...................77777777777777777777777777776666666666666665oabdccbaabdcccbaabbo.............",
    "...................77777777777777777777777777766666666666666655oabdccbbaadcccbaaabbo............",
    "..................666666667777777777777777777666666666666666655oabdcccbaabdccbbaabbo............",
    "..................666666666666666666666777776666666666666555555oaadcccbaabdcccbaabbbo...........",
    "..................oooooooooo66666666666666665555555555555555555oaabdccbaabdcccbaabbbo...........",
    "..................7777777777oooooooooooo6665555555555555ooooooooaabdccbbaadcccbaaabbbo..........",
    ".................77777777777777777777777oooooooooooooooo7777777oaabdcccbaabdccbbaabbbo..........",
    ".................7777777777777777777777777777777777777777666666oaaadcccbaabdcccbaabbbbo.........",
]


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame, the
    one large item, drawn on a 96 x 96 grid so its pixels are as fine as the others': a low
    collar hugging the top of the cuirass round a wide, shallow neck hole seen from a little
    above, its far inner wall dark grey and its near rim bright; on each shoulder one curved
    plate sloping from the collar down and out, a highlight running along its curve, over three
    lames that follow it and grow smaller, a red enamel band along its lower rim, the right side a
    shade darker; a breastplate of two domed halves, each with a highlight and a glint at its
    upper left, a shadow toward its lower right and reflected light at its lower rim, parted by a
    lit ridge, over a waist plate; a belt with a bronze buckle; a skirt of lames sagging in the middle as bands round the body
    do seen from above, each lit along its upper edge, flaring and reaching the bottom edge; and
    a red cloth knotted at the belt's right end, hanging in folds over the lames."""
    ground = radial_ground(96, 96, hexrgb("#3e7e4a"), hexrgb("#0a2216"), centre=(1.0, 0.0), reach=1.25)
    legend = {**shades("1234", BLACK_STEEL), **shades("5678", PLATE_GREY), **shades("abcd", RED),
              **shades("efgh", LEATHER), **shades("ijkl", INSIDE), **shades("wxyz", BRONZE),
              **shades("pqrs", CUIRASS)}
    return drawn(ARMOUR, legend, ground, edges="b")


# Browner and less yellow than BRONZE, so the helmet reads as aged bronze, not gold.
HELMET_BRONZE = ramp("#2c1518", "#80472a", "#cc8644", "#f8d492")
# The hollow inside the shell: the bronze's own dark, not the ground's green, so it reads as
# the inside of the helmet rather than a hole through it.
HELMET_INSIDE = ramp("#0c0608", "#1a0e0e", "#2a1814", "#3e261c")

HELMET = [
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "...................ddddcccccbb..................",
    "................cdddddddccccbbbb................",
    "..............cdddWWdddccccbbbbbba..............",
    ".............cddWWddddccccbbbbbbbaa.............",
    "............ccddddddcccccbbbbbbbbaaa............",
    "...........cccdddddccccccbbbbbbbbbaaa...........",
    "..........ccccdddcccccccbbbbbbbbbbaaaa..........",
    "..........cccccccccccccbbbbbbbbbbbaaaa..........",
    ".........bcccccccccccbbbbbbbbbbbbbbaaaa.........",
    ".........bbcccccccbbbbbbbbbbbbbbbbbaaaa.........",
    ".........abbbbbbbbbbbbbbbbbbbbbbbbaaaaa.........",
    "........ddddddddddddddddddddddddddddcccc........",
    ".......dcccaccccaccccaccccaccccaccccabbb........",
    "........bbbbbbbbbbbbbbbbbbbbbbbbbbbaaaaa........",
    "........ddddddddddddddddddddccboddddddddd.......",
    ".......dcoooooooooooooooooobbbbocccacccccb......",
    "......dccoooooooooooooooooobbbbocccccccccb......",
    ".......dWddddddddddddddddddddccoccccccccbb......",
    "......dccccccccccccccccccccoobbobbbbbbbbba......",
    ".....dccccccccccccccccccccodcobobbbbbbbbaa......",
    "....dcccccccccccccccccccccocaobobbbbbbbaaa......",
    ".....abbbbbbbbbbbbbbbbbbbbboobboaaaaaaaaa.......",
    "......abbbbbbbbbbbbbbbbbbbbbbbboooooooooodd.....",
    ".......abbbobbobbobbobbbbbbbbbbodddddddddddc....",
    ".........aaobbobbobbobbbbbbbbbbocccacccccccb....",
    "............aaabbbbbbbbbbbbbjjjoccccccccccbb....",
    "................aaaabbbbbjjjjjjobbbbbbbbbbba....",
    ".....................aaaajjjjjjobbbbbbbbbbba....",
    ".........................jjjjjjobbbbbbbbbbaa....",
    "...........................jjjjobbbbbbbbbaaa....",
    ".............................kkoabbbbbbbaaaa....",
    ".................................aaabbbbaaa.....",
    "....................................aaaaaa......",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def helmet():
    """A bronze helmet in side view, facing left: a round dome lit from the top left over a
    riveted brow band whose lower lip catches the light over the dark eye slit; under the slit
    one visor plate, hinged on a ringed pivot at the side, reaches out to a point, lit along its
    top, in shade below the point and pierced by one row of breathing slots; behind it the neck
    guard hangs from under the band in two riveted lames, the upper lapping over the lower,
    which steps out past it, each lit along its upper rim and darkening toward its rounded lower
    edge; between visor and guard the dark inside of the shell shows."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    # the inside takes its lighter three steps: the darkest would merge with the outline
    legend = {**shades("abcd", HELMET_BRONZE), **dict(zip("ijk", HELMET_INSIDE[1:]))}
    return drawn(HELMET, legend, ground)


# Pale steel with room below its highlight, so the plates keep their mid-tones; the heat only
# on the fingers' last plates, so the hand stays one metal and the glow reads as hot tips kept
# apart by the outline.
GAUNTLET_STEEL = ramp("#3c4552", "#7d8897", "#b4bdc8", "#e6e9ea")
HEAT = ramp("#a2220e", "#e8561a", "#ffa13a", "#fff0b2")

GAUNTLET = [
    "................................................",
    "................................................",
    "................................................",
    ".......................hh.......................",
    ".......................hgf......................",
    ".......................gff......hh..............",
    ".......................ffe.....hgf..............",
    ".......................fee.....gff..............",
    ".......................ooo....ffe...............",
    "......................432.....fee...............",
    "......................432....ooo................",
    "......................432....432.....hh.........",
    "......................432...432.....gghg........",
    "......................ooo...432....ffgg.........",
    "............44........432..432....4oef..........",
    "...........3443.......432..ooo...433o...........",
    "............3433......432.432...4332............",
    "............2343o....4332.432..o332......gh.....",
    ".............23o33..4o43.432..43o2.....ffgh.....",
    "..............o3433.44o43432.4332....4oeff......",
    "...............2343.4W3o43..4332...443oee.......",
    "................23o34433o424332..4o332o.........",
    ".................23343333o42...443o22...........",
    "..................24333332o32.4332o.............",
    ".................4443333222o32322...............",
    ".................o4333322222o32.................",
    "...............o44o4332222211o3.................",
    "..............44o43o4222211111..................",
    ".............4443o43o3221111....................",
    "............4o4333o32o2111......................",
    "...........444o4332o21o1........................",
    "..........o4433o4222o1..........................",
    ".........44o4333o3221o..........................",
    "........4443o4322o211...........................",
    "......44o4333o3222o1............................",
    "....4oW43o4332o2211.............................",
    "...444o433o4222o11..............................",
    "....443o433o3221o...............................",
    ".....333o422o211................................",
    "......333o322o1.................................",
    ".......322o211..................................",
    "........222o11..................................",
    ".........221o...................................",
    "..........111...................................",
    "...........1....................................",
    "................................................",
    "................................................",
    "................................................",
]


def gauntlet():
    """A slender plated gauntlet lying from the lower left to the upper right: a cuff flared a
    little at its rolled rim, three lames down the forearm, a narrow wrist, a broad plate over
    the back of the hand ending in a knuckle ridge, a thumb of two plates raised off to the
    upper left, and four long fingers spread like a fan, each of three plates with dark seams,
    the last plates hot from red at the joint to a white-hot tip; the heat lights the ground
    round them."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#0c2a26"), centre=(0.85, 0.15), reach=1.0)

    hot = [(x + 0.5, y + 0.5) for y, r in enumerate(GAUNTLET) for x, c in enumerate(r) if c in "efgh"]

    def ground(x, y):
        # The heat lights the ground round the hot plates themselves, so the aura follows the
        # fingertips instead of sitting as a blob beside them; a faint wide warmth joins them.
        d = math.hypot(x + 0.5 - 34, y + 0.5 - 11)
        warm = mix(base(x, y), hexrgb("#a8381c"), 0.5 * (1 - smoothstep(d / 16)))
        near = sum(math.exp(-((x + 0.5 - u) ** 2 + (y + 0.5 - v) ** 2) / 12) for u, v in hot)
        return mix(warm, hexrgb("#f0742a"), 0.8 * smoothstep(near / 4))

    legend = {**shades("1234", GAUNTLET_STEEL), **shades("efgh", HEAT), **dict(zip("jk", INSIDE[2:]))}
    return drawn(GAUNTLET, legend, ground)


# The boots' leather, near-black and barely warm, darker than their steel so the plate reads
# as metal laid over it and the red trim bleeding in through the JPEG stays dark, not brown.
BOOT_LEATHER = ramp("#0e0b0f", "#211a1d", "#44363a", "#6e584c")
# Their plate, gunmetal: dark so the pair stays dark, its white kept for the edges the light
# catches.
GREAVE = ramp("#0c0e14", "#272d3a", "#5d6779", "#eef1f4")
# The far boot's materials, a step darker and dimmer lit, so the pair reads as two boots in
# depth rather than one sprite twice.
FAR_GREAVE = ramp("#08090e", "#1c212b", "#464f5e", "#b4bcc8")
FAR_LEATHER = ramp("#09070a", "#171215", "#332a2b", "#504238")
FAR_RED = ramp("#420c08", "#84200e", "#bc3a18", "#ea783c")
# The boots' red, warmer than the set's: the cool steel round the thin bands pulls their colour
# toward pink in the JPEG, and this pulls it back to red.
BOOT_RED = ramp("#560e06", "#a8220c", "#e64a18", "#ff9a4c")
# A cool light from behind catching the left and top edges, brightest on the far boot, so the
# dark pair parts from the dark ground.
BOOT_RIM = ramp("#2e3a48", "#5a6c80", "#8ea4b8", "#c2d2e0")

# Two boots in profile with ground between them, so neither hides the other's toe or heel; the
# far one stands higher, a little smaller and with a shorter shaft, so it sits back.
# The red bands are an even number of rows and start on even rows, so the JPEG's 2 x 2 colour
# sampling keeps them red.
BOOTS = [
    "................................................",
    "................................................",
    "................................................",
    ".................................s8888877766....",
    "..........v344444332221.........sxxxxxxxxxxx6...",
    ".........4xxxxxxxxxxxxx2.......s8887766655555...",
    "........v4W44332222211111.......qpppppppppnnn...",
    "........vggffffffeeeeeefg........pnnnnnnnnmm....",
    ".........dcccccccccccbbb.........skjjjjjiiik....",
    "..........cbbbbbbbbbbaa..........sjiiiiiiiii....",
    "..........vgfffffeeeefg..........s7886ojjik.....",
    "...........vfeeeeeeeee...........s6786ojjiik....",
    "...........v44332ofeg............s6786ojjiik....",
    "...........v23421offeg...........s6676ojjiik....",
    "...........v23421offeg...........s6665ojjiiik...",
    "...........v22321offeeg..........55555ojjiiik...",
    "...........v22211offeeg..........s7886ojjiiik...",
    "...........v11111offeeg..........s6786ojjiiik...",
    "...........111111offeeg..........s6786ojjiik....",
    "...........v44332offeeg..........s6676ojjiik....",
    "...........v23421offeeg...........s686ojjiik....",
    "...........v23421offeeg...........s676ojjik.....",
    "............v3421offeg............s676ojjik.....",
    "............v3321offeg............s666ojjik.....",
    "............v2321offeg............s665ojik......",
    "............v2321ofeg.............s665ojik......",
    "............v2221ofeg.............s655ojik......",
    ".............v321ofeg.............s555oik.......",
    ".............v321oeg.............qppppppnn......",
    ".............v221oeg.............pnnnnnnmm......",
    ".............v221oeg..............skjjjik.......",
    ".............v111oeg.............skiijjjik......",
    "............dccccccbb..........skiijjjjjijk.....",
    "............cbbbbbbaa........s8olkjjjjjjijk.....",
    ".............vgfffeg........s8W6okjjjjjjijk.....",
    "............vgeefffeg......s8W765ojjjjjiijk.....",
    "..........vgggeffffefg....s7866555oqppppppn.....",
    "........v4ohgffffffefg...765555555nnnnnnnmm.....",
    "......v4W32ogffffffefg....qpppppppnn.776655.....",
    ".....v4432211offfffeeg....nnnnnnnmm..555555.....",
    "....v432211111odcccccb..........................",
    "...2221111111111bbbbbaa.........................",
    "....dccccccccbb.332211..........................",
    "....bbbbbbbaaa..221111..........................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def boots():
    """A pair of tall slim boots standing side by side in profile, toes to the left, the far one
    darker, smaller and set back, each caught along its front by a cool light from behind: a dark
    opening in a white-lit steel rim over a red cuff band; a rounded knee plate over a gunmetal
    shin plate with a white streak down it, the dark leather calf behind swelling and narrowing
    to a slim ankle under a red strap; a leather foot sloping to a pointed steel toe cap lit
    white along its top, a red sole and a steel heel block under the heel."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#5aa898"), hexrgb("#12403a"), centre=(0.5, 0.45), reach=0.9)
    legend = {**shades("1234", GREAVE), **shades("efgh", BOOT_LEATHER), **shades("abcd", BOOT_RED)}
    legend["x"] = INSIDE[0]  # down into the open cuff
    legend |= {**shades("5678", FAR_GREAVE), **shades("ijkl", FAR_LEATHER), **shades("mnpq", FAR_RED)}
    legend |= {"v": BOOT_RIM[2], "s": BOOT_RIM[3]}
    return drawn(BOOTS, legend, ground)
