// The villager agent arrives with the world controller's starting population.
