#!/usr/bin/env python3
"""Writes the ten word lists delivered with Clignomot, assets/Fichier1.txt to
assets/Fichier10.txt, from the UTF-8 source below: Windows-1252, CR LF after
every line, no byte-order mark, the groups one after another.

Edit the lists here, run this script, and run tests/core/levels/tst_wordlists,
which checks the rules every level's list must follow.
"""
from pathlib import Path

# Level 1 - "mots de longueur différente": group g holds words of g + 1 letters.
LEVEL1 = [
    ["os", "il", "un", "et", "là"],
    ["lit", "nid", "bol", "sac", "feu"],
    ["chat", "loup", "pain", "ours", "vélo"],
    ["arbre", "lapin", "fleur", "école", "jouet"],
    ["maison", "cheval", "souris", "jardin", "crayon"],
    ["voiture", "poisson", "fenêtre", "biscuit", "tableau"],
    ["cartable", "escargot", "papillon", "chocolat", "dimanche"],
    ["crocodile", "parapluie", "confiture", "chaussure", "dinosaure"],
]

# Level 2 - "mots de forme différente": the five words of a group have the same
# outline (length, tall letters b d f h k l t and descending letters g j p q y
# at the same places); the eight outlines are far apart.
LEVEL2 = [
    ["ami", "âne", "roi", "nez", "riz"],                            # . . .
    ["lait", "toit", "dent", "huit", "bout"],                       # T . . T
    ["singe", "neige", "nuage", "image", "orage"],                  # . . . D .
    ["cadeau", "cahier", "citron", "rideau", "valise"],             # . . T . . .
    ["bonbon", "bouton", "tortue", "timbre", "laitue"],             # T . . T . .
    ["chameau", "chanson", "chemise", "chevaux", "olivier"],        # . T . . . . .
    ["assiette", "crevette", "noisette", "marmotte", "mascotte"],   # . . . . . T T .
    ["girafe", "pirate", "parole", "pioche", "puzzle"],             # D . . . T .
]

# Level 3 - as level 2, but the lower half of every candidate is hidden: no
# descending letters, and the outlines differ by their tall letters alone.
LEVEL3 = [
    ["lune", "four", "lion", "bain", "tour"],                       # T . . .
    ["cuisine", "armoire", "moineau", "carreau", "coussin"],        # . . . . . . .
    ["table", "balle", "fille", "bille", "botte"],                  # T . T T .
    ["cochon", "mouton", "moulin", "violon", "carton"],             # . . . T . .
    ["bateau", "balcon", "bobine", "hélice", "tétine"],             # T . T . . .
    ["carotte", "mouette", "sucette", "oreille", "vanille"],        # . . . . T T .
    ["histoire", "fontaine", "lanterne", "bûcheron", "doudoune"],   # T . . T . . . .
    ["robe", "vélo", "cube", "note", "côte"],                       # . . T .
]

# Level 4 - sixty words of five letters; one first letter per group.
LEVEL4 = [
    ["balle", "bijou", "boîte", "bulle", "bague"],
    ["carte", "chien", "crabe", "corde", "conte"],
    ["danse", "doigt", "drôle", "douze", "dinde"],
    ["fleur", "forêt", "fusée", "fruit", "frère"],
    ["gomme", "glace", "genou", "guêpe", "gilet"],
    ["lapin", "livre", "lampe", "lundi", "loupe"],
    ["maman", "mardi", "melon", "monde", "magie"],
    ["ongle", "orage", "ombre", "olive", "océan"],
    ["poire", "plume", "pluie", "panda", "poule"],
    ["robot", "radis", "règle", "rouge", "ruche"],
    ["singe", "sapin", "soupe", "sable", "sirop"],
    ["tigre", "train", "tasse", "tarte", "terre"],
]

# Level 5 - twelve words that begin with the group's first syllable (spoken
# and written: "carton", cut car-ton, has no place in the "ca" group).
LEVEL5 = [
    ["cadeau", "cahier", "canard", "carotte", "caramel", "camion",
     "cabane", "canapé", "café", "cabine", "capitaine", "camarade"],
    ["maman", "malade", "marin", "matin", "madame", "marelle",
     "maçon", "mamie", "magie", "magasin", "machine", "matelas"],
    ["papa", "papier", "papillon", "panier", "parole", "paquet",
     "palais", "parent", "patin", "parasol", "panique", "pavé"],
    ["poteau", "potager", "police", "potion", "poney", "poème",
     "potiron", "poli", "potage", "potier", "polaire", "poésie"],
    ["bateau", "balai", "banane", "bavard", "baleine", "bagage",
     "baguette", "balade", "bazar", "bavoir", "balance", "bataille"],
    ["radis", "rapide", "radeau", "racine", "raquette", "raton",
     "rameau", "ravi", "radio", "rapace", "ragoût", "ramasser"],
    ["pirate", "pilote", "pigeon", "piment", "pilule", "pivert",
     "pipette", "pirogue", "pilier", "pivoine", "picorer", "pitié"],
    ["cheval", "chemin", "chemise", "cheminée", "chenille", "chevreuil",
     "cheveux", "chevalier", "chevreau", "cheville", "chevalet", "chevelure"],
]

# Level 6 - seven words of one family, then the intruder.
LEVEL6 = [
    ["pomme", "poire", "banane", "cerise", "fraise", "abricot", "prune", "carotte"],
    ["vache", "cochon", "mouton", "poule", "cheval", "lapin", "canard", "tracteur"],
    ["rouge", "bleu", "vert", "jaune", "violet", "blanc", "noir", "triangle"],
    ["chemise", "robe", "manteau", "jupe", "pull", "écharpe", "blouson", "assiette"],
    ["cahier", "crayon", "gomme", "règle", "stylo", "trousse", "cartable", "oreiller"],
    ["bras", "jambe", "main", "pied", "tête", "genou", "coude", "chapeau"],
    ["voiture", "camion", "vélo", "train", "avion", "bateau", "moto", "maison"],
    ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche", "janvier"],
]

# Level 7 - seven other words, then the synonym (the answer) and the word that
# is flashed.
LEVEL7 = [
    ["fatigué", "pressé", "mouillé", "bavard", "sérieux", "curieux", "poli", "heureux", "content"],
    ["avion", "camion", "vélo", "train", "fusée", "moto", "tracteur", "navire", "bateau"],
    ["courir", "chanter", "dessiner", "manger", "dormir", "sauter", "nager", "terminer", "finir"],
    ["boulanger", "facteur", "pompier", "fermier", "maçon", "coiffeur", "pilote", "médecin", "docteur"],
    ["lentement", "demain", "souvent", "toujours", "ensemble", "dehors", "hier", "rapidement", "vite"],
    ["voisin", "cousin", "tante", "oncle", "maître", "facteur", "élève", "copain", "ami"],
    ["écouter", "parler", "marcher", "écrire", "dessiner", "lire", "chanter", "observer", "regarder"],
    ["joie", "faim", "colère", "froid", "sommeil", "soif", "fatigue", "frayeur", "peur"],
    ["grand", "lourd", "propre", "chaud", "rond", "neuf", "léger", "beau", "joli"],
    ["facile", "rapide", "sucré", "calme", "timide", "fragile", "solide", "étrange", "bizarre"],
]

# Level 8 - seven other words, then the opposite (the answer) and the word
# that is flashed.
LEVEL8 = [
    ["rouge", "rond", "lourd", "joli", "chaud", "propre", "doux", "petit", "grand"],
    ["long", "rapide", "sucré", "vide", "lourd", "carré", "fort", "froid", "chaud"],
    ["semaine", "heure", "mois", "année", "minute", "saison", "matin", "nuit", "jour"],
    ["courir", "sauter", "chanter", "parler", "manger", "lire", "nager", "descendre", "monter"],
    ["peindre", "compter", "laver", "tourner", "porter", "coller", "goûter", "fermer", "ouvrir"],
    ["lourd", "rond", "propre", "chaud", "joli", "long", "neuf", "vide", "plein"],
    ["grand", "fort", "rouge", "léger", "sage", "gentil", "drôle", "lent", "rapide"],
    ["manger", "dormir", "écrire", "chanter", "danser", "dessiner", "compter", "sortir", "entrer"],
    ["jouer", "courir", "lancer", "sauter", "chanter", "tomber", "nager", "perdre", "gagner"],
    ["rond", "grand", "doux", "calme", "bleu", "vrai", "léger", "sale", "propre"],
]

# Level 9 - eight noun groups that differ by gender, number, article or
# adjective.
LEVEL9 = [
    ["le petit chat", "la petite chatte", "les petits chats", "les petites chattes",
     "un petit chat", "une petite chatte", "mon petit chat", "ma petite chatte"],
    ["le chien noir", "la chienne noire", "les chiens noirs", "les chiennes noires",
     "un chien noir", "une chienne noire", "des chiens noirs", "des chiennes noires"],
    ["une belle fleur", "la belle fleur", "les belles fleurs", "de belles fleurs",
     "une jolie fleur", "la jolie fleur", "les jolies fleurs", "de jolies fleurs"],
    ["mon meilleur ami", "ma meilleure amie", "mes meilleurs amis", "mes meilleures amies",
     "ton meilleur ami", "ta meilleure amie", "tes meilleurs amis", "tes meilleures amies"],
    ["le grand arbre", "les grands arbres", "un grand arbre", "de grands arbres",
     "le petit arbre", "les petits arbres", "un petit arbre", "de petits arbres"],
    ["le boulanger", "la boulangère", "les boulangers", "les boulangères",
     "un boulanger", "une boulangère", "ce boulanger", "cette boulangère"],
    ["le cheval blanc", "les chevaux blancs", "un cheval blanc", "des chevaux blancs",
     "le cheval noir", "les chevaux noirs", "un cheval noir", "des chevaux noirs"],
    ["le nouvel élève", "la nouvelle élève", "les nouveaux élèves", "les nouvelles élèves",
     "un nouvel élève", "une nouvelle élève", "ce nouvel élève", "cette nouvelle élève"],
    ["la petite maison", "les petites maisons", "une petite maison", "de petites maisons",
     "la jolie maison", "les jolies maisons", "une jolie maison", "de jolies maisons"],
    ["un oiseau bleu", "des oiseaux bleus", "l'oiseau bleu", "les oiseaux bleus",
     "un oiseau jaune", "des oiseaux jaunes", "l'oiseau jaune", "les oiseaux jaunes"],
]

# Level 10 - eight sentences that differ by a word or an ending.
LEVEL10 = [
    ["Le chat dort sur le tapis du salon.",
     "Le chat dort sous le tapis du salon.",
     "Les chats dorment sur le tapis du salon.",
     "Le chat joue sur le tapis du salon.",
     "Le chien dort sur le tapis du salon.",
     "Le chat dort sur le tapis de la chambre.",
     "Le chat dormait sur le tapis du salon.",
     "La chatte dort sur le tapis du salon."],
    ["Ma sœur mange une pomme rouge à la cantine.",
     "Ma sœur mange une pomme verte à la cantine.",
     "Mon frère mange une pomme rouge à la cantine.",
     "Ma sœur mange deux pommes rouges à la cantine.",
     "Ma sœur a mangé une pomme rouge à la cantine.",
     "Ma sœur coupe une pomme rouge à la cantine.",
     "Ma sœur mange une pomme rouge à la maison.",
     "Ma sœur mangeait une pomme rouge à la cantine."],
    ["Les enfants jouent au ballon dans la cour.",
     "Les enfants jouent au ballon dans le jardin.",
     "Les enfants jouaient au ballon dans la cour.",
     "Les enfants jouent aux billes dans la cour.",
     "L'enfant joue au ballon dans la cour.",
     "Les enfants joueront au ballon dans la cour.",
     "Les filles jouent au ballon dans la cour.",
     "Les garçons jouent au ballon dans la cour."],
    ["La maîtresse écrit la date au tableau.",
     "Le maître écrit la date au tableau.",
     "La maîtresse écrit une phrase au tableau.",
     "La maîtresse écrivait la date au tableau.",
     "La maîtresse écrira la date au tableau.",
     "La maîtresse écrit la date dans le cahier.",
     "Les élèves écrivent la date au tableau.",
     "L'élève écrit la date au tableau."],
    ["Il pleut depuis ce matin sur la ville.",
     "Il neige depuis ce matin sur la ville.",
     "Il pleuvait depuis ce matin sur la ville.",
     "Il pleut depuis ce matin sur la plage.",
     "Il pleut depuis ce matin sur le village.",
     "Il neigeait depuis ce matin sur la ville.",
     "Il pleut depuis ce matin sur la montagne.",
     "Il neige depuis ce matin sur le village."],
    ["Le boulanger vend du pain et des croissants.",
     "La boulangère vend du pain et des croissants.",
     "Le boulanger vend du pain et des gâteaux.",
     "Le boulanger fait du pain et des croissants.",
     "Le boulanger vendait du pain et des croissants.",
     "Les boulangers vendent du pain et des croissants.",
     "Le boulanger vend du pain et des brioches.",
     "La boulangère vendait du pain et des croissants."],
    ["Mon petit frère a perdu sa chaussure.",
     "Mon petit frère a perdu sa casquette.",
     "Ma petite sœur a perdu sa chaussure.",
     "Mon petit frère a retrouvé sa chaussure.",
     "Mon grand frère a perdu sa chaussure.",
     "Mon petit frère a perdu ses chaussures.",
     "Ma grande sœur a perdu sa chaussure.",
     "Mon petit frère a lacé sa chaussure."],
    ["Le lapin blanc mange une carotte.",
     "Le lapin blanc mange deux carottes.",
     "Le lapin gris mange une carotte.",
     "Les lapins blancs mangent une carotte.",
     "Le lapin blanc grignote une carotte.",
     "Le lapin blanc mange une salade.",
     "Le lapin blanc mangeait une carotte.",
     "La lapine blanche mange une carotte."],
    ["Nous partons en classe verte au mois de mai.",
     "Nous partons en classe verte au mois de juin.",
     "Vous partez en classe verte au mois de mai.",
     "Nous partirons en classe verte au mois de mai.",
     "Ils partent en classe verte au mois de mai.",
     "Nous sommes partis en classe verte au mois de mai.",
     "Nous partons en classe de mer au mois de mai.",
     "Nous partions en classe verte au mois de mai."],
    ["Papa nous lit une histoire avant de dormir.",
     "Maman nous lit une histoire avant de dormir.",
     "Papa nous lit une belle histoire avant de dormir.",
     "Papa nous lisait une histoire avant de dormir.",
     "Papa nous lit deux histoires avant de dormir.",
     "Papa nous raconte une histoire avant de dormir.",
     "Papa me lit une histoire avant de dormir.",
     "Papa nous lira une histoire avant de dormir."],
]

LEVELS = [LEVEL1, LEVEL2, LEVEL3, LEVEL4, LEVEL5,
          LEVEL6, LEVEL7, LEVEL8, LEVEL9, LEVEL10]


def main():
    assets = Path(__file__).resolve().parents[2] / "assets"
    for level, groups in enumerate(LEVELS, start=1):
        lines = [entry for group in groups for entry in group]
        data = "".join(entry + "\r\n" for entry in lines).encode("cp1252")
        (assets / f"Fichier{level}.txt").write_bytes(data)


if __name__ == "__main__":
    main()
